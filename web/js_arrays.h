// JavaScript arrays and objects made from the core's values, and bytes taken
// back from an array, for the page's bindings (page_session.cpp,
// page_texts_bindings.cpp).
#pragma once

#include "codepage.h"

#include <emscripten/val.h>

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace js {

// An array of the values in order (texts as UTF-8, numbers, vals).
template <typename Values>
emscripten::val Array(const Values& values) {
  emscripten::val out = emscripten::val::array();
  for (const auto& value : values) out.call<void>("push", value);
  return out;
}
inline emscripten::val Array(std::initializer_list<std::string> texts) {
  return Array<std::initializer_list<std::string>>(texts);
}

// Texts (UTF-8) put into `out` by name.
using NamedTexts = std::initializer_list<std::pair<const char*, std::string>>;
inline void SetTexts(emscripten::val& out, NamedTexts texts) {
  for (const auto& [name, text] : texts) out.set(name, text);
}
// An object of texts by name.
inline emscripten::val Texts(NamedTexts texts) {
  emscripten::val out = emscripten::val::object();
  SetTexts(out, texts);
  return out;
}

// An array of code page 949 texts, each made UTF-8.
template <typename Texts>
emscripten::val Cp949Texts(const Texts& cp949) {
  emscripten::val out = emscripten::val::array();
  for (const std::string& text : cp949) out.call<void>("push", velo::Cp949ToUtf8(text));
  return out;
}

// A typed array (Int32Array, Uint8Array, ...) holding a copy of the values.
template <typename T>
emscripten::val TypedArray(const std::vector<T>& values) {
  return emscripten::val(emscripten::typed_memory_view(values.size(), values.data())).call<emscripten::val>("slice");
}

// The elements of a typed array (or any array of numbers) from the page.
template <typename T>
std::vector<T> BytesOf(const emscripten::val& bytes) {
  std::vector<T> data(bytes["length"].as<std::size_t>());
  emscripten::val(emscripten::typed_memory_view(data.size(), data.data())).call<void>("set", bytes);
  return data;
}

}  // namespace js
