# Set-up, build and test on a Debian 12 machine: `make run` or `make test`.
PACKAGES := g++ cmake make qt6-base-dev libgtest-dev libgmock-dev libbenchmark-dev \
            fonts-dejavu-core xvfb xauth clang libclang-rt-14-dev
JOBS ?= $(shell nproc)
BUILD := build
BUILD_ASAN := build-asan

.PHONY: all deps build build-asan run test test-main test-asan clean format

all: build

deps:
	@missing=""; for p in $(PACKAGES); do \
	  dpkg-query -W -f='$${Status}' $$p 2>/dev/null | grep -q "ok installed" || missing="$$missing $$p"; \
	done; \
	if [ -n "$$missing" ]; then \
	  sudo=""; [ "$$(id -u)" = 0 ] || sudo=sudo; \
	  echo "Installing:$$missing"; \
	  $$sudo apt-get update -q && DEBIAN_FRONTEND=noninteractive $$sudo apt-get install -y -q $$missing; \
	fi

build: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(BUILD) -j $(JOBS)

build-asan: deps
	cmake -S . -B $(BUILD_ASAN) -DCMAKE_BUILD_TYPE=Debug -DSANITIZE=ON -DBUILD_BENCH=OFF
	cmake --build $(BUILD_ASAN) -j $(JOBS)

run: build
	@if [ -n "$$DISPLAY" ] || [ -n "$$WAYLAND_DISPLAY" ]; then ./$(BUILD)/app/740; \
	else xvfb-run -a ./$(BUILD)/app/740; fi

test-main: build
	QT_QPA_PLATFORM=offscreen ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

test-asan: build-asan
	QT_QPA_PLATFORM=offscreen ctest --test-dir $(BUILD_ASAN) --output-on-failure -j $(JOBS)

test: test-main test-asan

format:
	find model app screens tests bench fuzz -name '*.h' -o -name '*.cpp' | xargs clang-format -i

clean:
	rm -rf $(BUILD) $(BUILD_ASAN)
