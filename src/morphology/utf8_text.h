// Cutting and quoting text that may hold UTF-8, so that no message ever
// shows half a character.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace kv {

// The number of bytes of the character that starts with this byte: 1 for
// ASCII and for a byte that starts no character (a stray continuation byte
// or a byte no UTF-8 text holds), so that a walk always moves on.
std::size_t Utf8SequenceLength(unsigned char lead);

// The longest prefix of at most maxBytes bytes that ends at a character
// boundary.  A character cut short at the end of the text itself stays as
// it is: only the cut made here is kept from splitting one.
std::string_view Utf8Prefix(std::string_view text, std::size_t maxBytes);

// The whole character that the byte at offset belongs to (a continuation
// byte reaches back to its lead), or "" past the end.  A malformed sequence
// yields its one byte.
std::string_view Utf8CharacterAt(std::string_view text, std::size_t offset);

// The 1-based column of the character at offset, counting characters.
std::size_t Utf8Column(std::string_view text, std::size_t offset);

}  // namespace kv
