/*
 * Keeps the process-wide services in a function-local static, built lazily as uslugi_qt on first
 * use and swapped by zamien_uslugi; after a swap to null, the next uslugi() builds Qt ones again.
 */
#include "platform/uslugi_ui.h"

#include "platform/uslugi_qt.h"

uslugi_ui::~uslugi_ui() = default;

namespace {
std::unique_ptr<uslugi_ui>& biezace() {
  static std::unique_ptr<uslugi_ui> uslugi;
  return uslugi;
}
}  // namespace

uslugi_ui& uslugi() {
  auto& u = biezace();
  if (!u) u = std::make_unique<uslugi_qt>();
  return *u;
}

std::unique_ptr<uslugi_ui> zamien_uslugi(std::unique_ptr<uslugi_ui> nowe) {
  auto poprzednie = std::move(biezace());
  biezace() = std::move(nowe);
  return poprzednie;
}
