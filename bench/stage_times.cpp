// Times each stage of the road from a JSON file to code inside one process:
// parse (of the whole text, as the window does, and read in chunks, as the
// converter does), first walk, second walk with defaults, hazard check, code
// generation (as line lists for the window, as texts for the converter).
#include "emitter/classemitter.h"
#include "model/hazardcheck.h"
#include "model/jsonparser.h"
#include "model/sampledocument.h"
#include "model/structuretree.h"
#include "model/structurewalk.h"

#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

namespace {

// Bytes of heap in use (glibc's own count).
std::size_t HeapInUse()
{
    return mallinfo2().uordblks;
}

// The file a chunk at a time, as the converter reads it.
class FileSource : public TextSource {
public:
    explicit FileSource(const char* path) : m_in(path, std::ios::binary) {}
    std::size_t Read(char* buffer, std::size_t size) override
    {
        m_in.read(buffer, static_cast<std::streamsize>(size));
        return static_cast<std::size_t>(m_in.gcount());
    }

private:
    std::ifstream m_in;
};

double Seconds(std::chrono::steady_clock::time_point since)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

}  // namespace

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

    SampleDocument model;
    model.sourceJSONText = std::move(text);
    auto start = std::chrono::steady_clock::now();
    model.BuildJSONStructure();
    if (!model.jsonObject) {
        std::cerr << model.parseError->message() << "\n";
        return 1;
    }
    std::cout << "parse            " << Seconds(start) << " s\n";
    {
        start = std::chrono::steady_clock::now();
        FileSource source(argv[1]);
        const ParseOutcome chunked = ParseJsonObject(source);
        std::cout << "parse in chunks  " << Seconds(start) << " s, " << chunked.document->nodes.size()
                  << " nodes kept\n";
    }

    const std::size_t heapBeforeWalks = HeapInUse();
    StructureTree preview;
    start = std::chrono::steady_clock::now();
    FillStructureTree(model.jsonTags, model.jsonObject, "Root", model.jsonObject, preview, nullptr);
    std::cout << "walk             " << Seconds(start) << " s, " << preview.NodeCount() << " nodes\n";

    StructureTree chosen;
    start = std::chrono::steady_clock::now();
    const JsonTreeTag& root = *preview.Item(0)->tag;
    FillChosenTree(model.jsonTags, root, chosen);
    model.BuildEditableGrids(chosen.Item(0));
    std::cout << "walk + defaults  " << Seconds(start) << " s\n";
    const std::size_t nodes = preview.NodeCount() + chosen.NodeCount();
    std::cout << "tags and nodes   " << (HeapInUse() - heapBeforeWalks) / nodes << " bytes a node (" << nodes
              << " nodes, defaults filled in the second tree)\n";

    start = std::chrono::steady_clock::now();
    const HazardReport hazards = CheckHazards(*chosen.Item(0));
    std::cout << "hazard check     " << Seconds(start) << " s, " << hazards.Size() << " hazards\n";
    {
        // The window checks again after every edit: the median of repeated checks.
        std::vector<double> times;
        for (int run = 0; run < 9; ++run) {
            start = std::chrono::steady_clock::now();
            CheckHazards(*chosen.Item(0));
            times.push_back(Seconds(start));
        }
        std::nth_element(times.begin(), times.begin() + 4, times.end());
        std::cout << "hazard recheck   " << times[4] << " s (median of 9)\n";
    }

    for (const bool options : {false, true}) {
        start = std::chrono::steady_clock::now();
        model.GenerateCode(chosen.Item(0), {options, options});
        std::cout << "generate" << (options ? " (both options)" : "               ") << " " << Seconds(start)
                  << " s, " << model.header.size() << " + " << model.source.size() << " lines\n";
    }
    LineText header{{}, {}, false};
    LineText source{{}, {}, false};
    start = std::chrono::steady_clock::now();
    EmitClassTexts(*chosen.Item(0), {true, true}, header, source);
    std::cout << "generate texts   " << Seconds(start) << " s, " << header.text.size() + source.text.size()
              << " bytes (both options, as the converter prints them)\n";
    return 0;
}
