#pragma once

#include <QString>

#include <string>

namespace jsonvelmora {

// A sample of the API: its text, and the file it is while unchanged (empty: none).
struct SampleText {
    std::string text;
    QString file;
};

}  // namespace jsonvelmora
