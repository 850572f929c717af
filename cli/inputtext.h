#pragma once

#include "filedescriptor.h"

#include "json/textsource.h"

#include <cstddef>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

namespace jsonvelmora {

// The converter's input text, handed to the parser a chunk at a time: `in` when
// file is "-", else the file's (a regular file, a pipe, a FIFO, a device). A
// regular file of kJsonTextSizeLimit bytes or more is refused unread; the parser
// stops any other text at that size.
class InputText : public TextSource {
public:
    InputText(std::string file, std::istream& in);

    // Opens the file; false, with one line said on err, when it cannot be read or is too large.
    bool open(std::ostream& err);
    // The text's first bytes, up to count (fewer only when the text is shorter);
    // Read gives them again.
    std::string_view start(std::size_t count);
    // Read begins after the first count bytes (a byte order mark).
    void skip(std::size_t count);
    std::size_t read(char* buffer, std::size_t size) override;
    // False, with one line said on err, when a read failed: the text given ended there.
    bool readWell(std::ostream& err) const;

private:
    std::size_t readSome(char* buffer, std::size_t size);

    std::string m_file;
    std::istream& m_in;
    std::optional<FileDescriptor> m_fd;  // none for `in`
    std::string m_start;                 // read ahead by Start
    std::size_t m_startGiven = 0;
    int m_error = 0;  // errno of a failed read
};

}  // namespace jsonvelmora
