# -DPARLORBOX_SANITIZE=ON builds everything with AddressSanitizer and UndefinedBehaviorSanitizer
# (scripts/test --sanitize uses it, in build-sanitize). Undefined behaviour stops the program, so
# a finding fails its test instead of scrolling past in the log. Amounts and durations are
# doubles, and converting a NaN or an out-of-range double to an integer is undefined too, which
# "undefined" alone does not check in GCC (float-cast-overflow).
option(PARLORBOX_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)

if(PARLORBOX_SANITIZE)
  set(parlorbox_sanitizers address,undefined,float-cast-overflow)
  add_compile_options(-fsanitize=${parlorbox_sanitizers} -fno-sanitize-recover=all
                      -fno-omit-frame-pointer)
  add_link_options(-fsanitize=${parlorbox_sanitizers})
endif()
