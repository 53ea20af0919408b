// The wire form of `net::Value`, used for everything the room service carries. Stateless functions;
// any thread. The decoder never reads past its input, refuses counts the input cannot fill before
// it reserves anything, and stops at kMaxDepth levels of nested containers.
//
// Every value is one tag byte (the `ValueType` number) followed by its body, the field_codec.h form
// of the kind's C++ type. Integers and floats are big-endian; a count or length is a u32.
//
//   tag  kind          body
//   0    Null          -
//   1    Bool          u8: 0 or 1 (anything else is refused)
//   2    Byte          u8
//   3    Short         i16
//   4    Int           i32
//   5    Long          i64
//   6    Float         f32 (IEEE 754 bits)
//   7    Double        f64
//   8    String        u32 length | UTF-8 bytes
//   9    Vector2       f32 x | f32 y
//   10   Vector3       f32 x | f32 y | f32 z
//   11   Quaternion    f32 x | f32 y | f32 z | f32 w
//   12   ByteArray     u32 count | count bytes
//   13   IntArray      u32 count | count x i32
//   14   StringArray   u32 count | count x (u32 length | bytes)
//   15   ObjectArray   u32 count | count x value
//   16   Hashtable     u32 count | count x (u32 key length | key bytes | value)
//   17   Custom        u8 code | u32 length | bytes (the registered writer's output)
//
// Example: Int 5 is 04 00 00 00 05; the string "ab" is 08 00 00 00 02 61 62.
#pragma once

#include <optional>
#include <span>
#include <string>

#include "platform/net/reader.h"
#include "platform/net/value.h"
#include "platform/net/writer.h"

namespace net {

inline constexpr int kMaxDepth = 32;

void EncodeValue(Writer& writer, const Value& value);
// Reads one value; on failure the reader's error names what failed and a null value is returned.
Value DecodeValue(Reader& reader);

ByteArray EncodeValue(const Value& value);
// Decodes exactly one value filling all of `bytes`; no value (and `error`, when given) on failure.
std::optional<Value> DecodeValue(std::span<const uint8_t> bytes, std::string* error = nullptr);

}  // namespace net
