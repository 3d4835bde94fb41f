# Set-up, build and test on a Debian 12 machine: `make run` or `make test`.
PACKAGES := g++ cmake make qt6-base-dev qt6-translations-l10n libgtest-dev libgmock-dev \
            libbenchmark-dev fonts-dejavu-core xvfb xauth clang libclang-rt-14-dev locales
# A locale with a decimal comma, so that the tests can show numbers do not follow the process locale.
COMMA_LOCALE := pl_PL
JOBS ?= $(shell nproc)
BUILD := build
BUILD_ASAN := build-asan
# Both compilers build the code without a warning, and a new one stops the build.
STRICT := -DWARNINGS_AS_ERRORS=ON

.PHONY: all deps build build-program build-asan run test test-main test-asan clean format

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
	@locale -a 2>/dev/null | grep -qix '$(COMMA_LOCALE).utf8' || { \
	  sudo=""; [ "$$(id -u)" = 0 ] || sudo=sudo; \
	  echo "Generating the $(COMMA_LOCALE).UTF-8 locale"; \
	  $$sudo localedef -i $(COMMA_LOCALE) -f UTF-8 $(COMMA_LOCALE).UTF-8; }

build: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo $(STRICT)
	cmake --build $(BUILD) -j $(JOBS)

# Only the program, for `make run`: the tests and benchmarks are left to `make test`.
build-program: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(BUILD) -j $(JOBS) --target program

# The sanitizer half is built with clang, so that every run compiles every file with both
# compilers.
build-asan: deps
	cmake -S . -B $(BUILD_ASAN) -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=Debug -DSANITIZE=ON \
	  -DBUILD_BENCH=OFF $(STRICT)
	cmake --build $(BUILD_ASAN) -j $(JOBS)

# Ctrl+C is the way to stop the program: the program's status after it is no failure of make's.
run: build-program
	@trap 'stopped=1' INT; \
	if [ -n "$$DISPLAY" ] || [ -n "$$WAYLAND_DISPLAY" ]; then ./$(BUILD)/app/740; \
	else echo "No display: 740 runs on a virtual X display (xvfb-run); stop it with Ctrl+C."; \
	  xvfb-run -a ./$(BUILD)/app/740; fi || { s=$$?; [ $$s -eq 130 ] || [ -n "$$stopped" ] || exit $$s; }

test-main: build
	QT_QPA_PLATFORM=offscreen ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

test-asan: build-asan
	QT_QPA_PLATFORM=offscreen ctest --test-dir $(BUILD_ASAN) --output-on-failure -j $(JOBS)

test: test-main test-asan

format:
	find model app screens tests bench fuzz -name '*.h' -o -name '*.cpp' | xargs clang-format -i

clean:
	rm -rf $(BUILD) $(BUILD_ASAN)
