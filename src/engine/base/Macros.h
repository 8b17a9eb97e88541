// Preprocessor helpers: VR_FOR_EACH(m, a, b, c) expands to m(a) m(b) m(c), for up to 256 arguments.
#pragma once

#define VR_PARENS ()
#define VR_EXPAND(...) VR_EXPAND4(VR_EXPAND4(VR_EXPAND4(VR_EXPAND4(__VA_ARGS__))))
#define VR_EXPAND4(...) VR_EXPAND3(VR_EXPAND3(VR_EXPAND3(VR_EXPAND3(__VA_ARGS__))))
#define VR_EXPAND3(...) VR_EXPAND2(VR_EXPAND2(VR_EXPAND2(VR_EXPAND2(__VA_ARGS__))))
#define VR_EXPAND2(...) VR_EXPAND1(VR_EXPAND1(VR_EXPAND1(VR_EXPAND1(__VA_ARGS__))))
#define VR_EXPAND1(...) __VA_ARGS__

#define VR_FOR_EACH(macro, ...) __VA_OPT__(VR_EXPAND(VR_FOR_EACH_HELPER(macro, __VA_ARGS__)))
#define VR_FOR_EACH_HELPER(macro, a1, ...) macro(a1) __VA_OPT__(VR_FOR_EACH_AGAIN VR_PARENS(macro, __VA_ARGS__))
#define VR_FOR_EACH_AGAIN() VR_FOR_EACH_HELPER

#define VR_STRINGIFY_IMPL(x) #x
#define VR_STRINGIFY(x) VR_STRINGIFY_IMPL(x)
