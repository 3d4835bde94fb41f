// Whether this build runs under AddressSanitizer: the model's own pools of memory then step aside
// or poison what they hold, so that the sanitizer still sees memory used after it was freed.
#pragma once

#if defined(__SANITIZE_ADDRESS__)
#define MODEL_Z_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define MODEL_Z_ASAN 1
#endif
#endif

#ifdef MODEL_Z_ASAN
inline constexpr bool Z_SANITYZEREM = true;
#else
inline constexpr bool Z_SANITYZEREM = false;
#endif
