// Times each stage of the road from a JSON file to code inside one process:
// parse (of the whole text, as the window does, and read in chunks, as the
// converter does), parse and walk, defaults, hazard check, code generation
// (as line lists for the window, as texts for the converter), each as the
// conversion does it.
#include "project/conversion.h"
#include "json/jsonparser.h"

#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

namespace jsonvelmora {

namespace {

// Bytes of heap in use (glibc's own count).
std::size_t heapInUse()
{
    return mallinfo2().uordblks;
}

// The file a chunk at a time, as the converter reads it.
class FileSource : public TextSource {
public:
    explicit FileSource(const char* path) : m_in(path, std::ios::binary) {}
    std::size_t read(char* buffer, std::size_t size) override
    {
        m_in.read(buffer, static_cast<std::streamsize>(size));
        return static_cast<std::size_t>(m_in.gcount());
    }

private:
    std::ifstream m_in;
};

double seconds(std::chrono::steady_clock::time_point since)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

}  // namespace

}  // namespace jsonvelmora

using namespace jsonvelmora;

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: stage_times FILE\n";
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary | std::ios::ate);
    std::string text(static_cast<std::size_t>(in.tellg()), '\0');
    in.seekg(0);
    in.read(text.data(), static_cast<std::streamsize>(text.size()));

    Conversion conversion;
    conversion.setText(std::move(text));
    auto start = std::chrono::steady_clock::now();
    {
        const ParseOutcome whole = parseJsonObject(conversion.text());
        std::cout << "parse            " << seconds(start) << " s\n";
    }
    {
        start = std::chrono::steady_clock::now();
        FileSource source(argv[1]);
        const ParseOutcome chunked = parseJsonObject(source);
        std::cout << "parse in chunks  " << seconds(start) << " s, " << chunked.document->nodes.size()
                  << " nodes kept\n";
    }
    const std::size_t heapBefore = heapInUse();
    start = std::chrono::steady_clock::now();
    if (!conversion.parse()) {
        std::cerr << conversion.parseFault()->message().text() << "\n";
        return 1;
    }
    const std::size_t nodes = conversion.preview().nodeCount();
    std::cout << "parse + walk     " << seconds(start) << " s, " << nodes << " nodes\n";
    start = std::chrono::steady_clock::now();
    conversion.chooseRoot("");
    std::cout << "defaults         " << seconds(start) << " s\n";
    std::cout << "conversion heap  " << (heapInUse() - heapBefore) / nodes
              << " bytes a node (document, tags and nodes, defaults filled)\n";

    start = std::chrono::steady_clock::now();
    const HazardReport hazards = conversion.hazards();
    std::cout << "hazard check     " << seconds(start) << " s, " << hazards.size() << " hazards\n";
    {
        // The window checks again after every edit: the median of repeated checks.
        std::vector<double> times;
        for (int run = 0; run < 9; ++run) {
            start = std::chrono::steady_clock::now();
            conversion.hazards();
            times.push_back(seconds(start));
        }
        std::nth_element(times.begin(), times.begin() + 4, times.end());
        std::cout << "hazard recheck   " << times[4] << " s (median of 9)\n";
    }

    LineList header;
    LineList source;
    for (const bool options : {false, true}) {
        conversion.setCodeOptions({.autosynthesize = options, .declarePropertyInstance = options});
        start = std::chrono::steady_clock::now();
        conversion.generateCode(header, source);
        std::cout << "generate" << (options ? " (both options)" : "               ") << " " << seconds(start) << " s, "
                  << header.size() << " + " << source.size() << " lines\n";
    }
    std::size_t bytes = 0;
    start = std::chrono::steady_clock::now();
    for (const CodePart part : {CodePart::Header, CodePart::Source})
        conversion.writeCode(part, [&bytes](std::string_view piece) { bytes += piece.size(); });
    std::cout << "generate texts   " << seconds(start) << " s, " << bytes
              << " bytes (both options, as the converter prints them)\n";
    return 0;
}
