// Text resources: the first line of the input is a resource name, which must never resolve outside
// the root; the whole input is a JSON resource, loaded and shown in a message as the game would.
#include "FuzzSupport.h"
#include "engine/services/JsonText.h"
#include "engine/services/TextResources.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::quietLog();
  const std::string_view input = fuzz::text(data, size);
  const engine::TextResources resources({fuzz::scratch()});

  const std::string_view name = input.substr(0, std::min(input.find('\n'), input.size()));
  if (const auto found = resources.locate(name)) {
    fuzz::check(engine::TextResources::safeName(name), "only safe names resolve");
    const auto relative = found->lexically_normal().lexically_relative(fuzz::scratch().lexically_normal());
    fuzz::check(!relative.empty() && *relative.begin() != "..", "a name resolves inside the root");
  }

  fuzz::writeFile("data/Fuzz.json", input);
  if (const auto value = resources.loadJson("Fuzz")) {
    fuzz::check(engine::JsonText::brief(*value).size() <= 83, "a value's brief form is short");
  }
  return 0;
}
