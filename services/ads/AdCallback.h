#pragma once

#include <functional>
#include <string>

// An advert's completion, skip or failure callback; it receives a status text that no game caller
// reads. Adapters call it on the main thread.
using AdCallback = std::function<void(const std::string& status)>;
