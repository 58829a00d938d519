# -DPARLORBOX_SANITIZE=ON builds everything with AddressSanitizer and UndefinedBehaviorSanitizer
# (scripts/test --sanitize uses it, in build-sanitize). Undefined behaviour stops the program, so
# a finding fails its test instead of scrolling past in the log.
option(PARLORBOX_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)

if(PARLORBOX_SANITIZE)
  set(parlorbox_sanitize_flags -fsanitize=address,undefined -fno-sanitize-recover=undefined
                               -fno-omit-frame-pointer)
  add_compile_options(${parlorbox_sanitize_flags})
  add_link_options(-fsanitize=address,undefined)
endif()
