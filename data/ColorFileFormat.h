#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "data/Color_Class_Combine.h"

// The byte layout of the scene colour file: one Color_Class_Combine written in the .NET binary
// object format (MS-NRBF): the serialization header, one library record, the root class record
// "Color_Class_Combine" with its member "colorDetails", a single-dimension array of "Color_Class"
// class records with the members itemName (string), r, g, b (32-bit floats), and the end record.
//
// This is not a general deserialiser: the reader accepts exactly those two classes with exactly
// those members and types, and only the records such a graph is made of (string, reference and
// null records included). Anything else, a truncated file, inconsistent ids or counts, or colours
// that are not finite numbers, is reported as an error. Bytes after the end record are ignored.
class ColorFileFormat {
 public:
  ColorFileFormat() = delete;

  // The library name written into the file.
  static constexpr const char* kLibraryName =
      "Panquette, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";
  // Files above this size are refused unread.
  static constexpr std::size_t kMaxFileBytes = 1 << 20;

  static std::vector<std::uint8_t> write(const Color_Class_Combine& record);

  struct ReadResult {
    std::optional<Color_Class_Combine> record;
    std::string error;  // set when record is empty
  };
  static ReadResult read(std::span<const std::uint8_t> bytes);
};
