// Whether this build runs under AddressSanitizer, whose shadow memory no memory limit leaves room for.
#pragma once

#if defined(__SANITIZE_ADDRESS__)
#define PILVORO_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define PILVORO_ADDRESS_SANITIZER 1
#endif
#endif

namespace pilvoro {

#ifdef PILVORO_ADDRESS_SANITIZER
inline constexpr bool builtWithAddressSanitizer = true;
#else
inline constexpr bool builtWithAddressSanitizer = false;
#endif

}  // namespace pilvoro
