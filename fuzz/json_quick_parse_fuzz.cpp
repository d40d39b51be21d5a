// Any text, read by the quick JSON pass of the start-up files and by the library's own reader: the
// two must give the same value, kinds of numbers included, or the same refusal with the same message.
#include <cmath>

#include "FuzzSupport.h"
#include "engine/services/JsonQuickParse.h"

namespace {

using nlohmann::json;

bool sameTree(const json& a, const json& b) {
  if (a.type() != b.type()) return false;
  if (a.is_object()) {
    if (a.size() != b.size()) return false;
    for (auto ia = a.begin(), ib = b.begin(); ia != a.end(); ++ia, ++ib) {
      if (ia.key() != ib.key() || !sameTree(*ia, *ib)) return false;
    }
    return true;
  }
  if (a.is_array()) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
      if (!sameTree(a[i], b[i])) return false;
    }
    return true;
  }
  if (a.is_number_float() && std::signbit(a.get<double>()) != std::signbit(b.get<double>())) return false;
  return a == b;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::quietLog();
  const auto text = fuzz::text(data, size);
  // A small limit as well, so the fuzzer reaches it with short inputs.
  for (const int maxDepth : {engine::JsonText::kMaxDepth, 3}) {
    const engine::JsonText::Parsed quick = engine::JsonQuickParse::parse(text, maxDepth);
    const engine::JsonText::Parsed slow = engine::JsonText::parse(text, maxDepth);
    fuzz::check(quick.value.has_value() == slow.value.has_value(), "both read the text or both refuse it");
    if (slow.value) {
      fuzz::check(sameTree(*quick.value, *slow.value), "both read the same value");
    } else {
      fuzz::check(quick.error == slow.error && quick.tooDeep == slow.tooDeep, "both refuse it alike");
    }
  }
  return 0;
}
