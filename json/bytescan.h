#pragma once

#include <bit>
#include <cstddef>
#include <emmintrin.h>

namespace jsonvelmora {

// Scans over runs of bytes, 16 at a time with SSE2 (every x86-64 processor has
// it), then one at a time for the last few. Each gives the first byte at or
// after begin that ends the run, or end.

// The end of a run of bytes that stand for themselves in a JSON string of plain
// ASCII: not '"', '\\', a control character (below 0x20) or a byte of a
// multi-byte UTF-8 sequence (0x80 and above).
inline const char* skipPlainStringBytes(const char* begin, const char* end)
{
    const __m128i quote = _mm_set1_epi8('"');
    const __m128i backslash = _mm_set1_epi8('\\');
    // Compared as signed bytes, 0x80 and above are below 0 and so below 0x20 too.
    const __m128i space = _mm_set1_epi8(0x20);
    const char* at = begin;
    for (; end - at >= 16; at += 16) {
        const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
        const __m128i ends = _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(block, quote), _mm_cmpeq_epi8(block, backslash)),
                                          _mm_cmplt_epi8(block, space));
        const auto mask = static_cast<unsigned>(_mm_movemask_epi8(ends));
        if (mask != 0)
            return at + std::countr_zero(mask);
    }
    for (; at != end; ++at) {
        const auto c = static_cast<signed char>(*at);
        if (c == '"' || c == '\\' || c < 0x20)
            return at;
    }
    return end;
}

// The length of the well-formed UTF-8 sequence of two to four bytes at begin,
// or 0 when the bytes there are not one or it does not end before end.
std::size_t utf8SequenceLength(const char* begin, const char* end);

// The first LF or CR.
const char* findLineBreak(const char* begin, const char* end);

// How many characters the UTF-8 bytes hold: the bytes that are not continuation
// bytes (10xxxxxx).
std::size_t countCharacters(const char* begin, const char* end);

}  // namespace jsonvelmora
