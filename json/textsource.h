#pragma once

#include <cstddef>

namespace jsonvelmora {

// A JSON text handed over a piece at a time (a file, a pipe, standard input).
class TextSource {
public:
    virtual ~TextSource() = default;
    // Copies up to size bytes of the text into buffer and gives how many; 0 only
    // where the text ends. A source that cannot go on ends there and keeps why.
    virtual std::size_t read(char* buffer, std::size_t size) = 0;
};

}  // namespace jsonvelmora
