#pragma once
// Runs the registered recipes on a pool of worker threads and writes the asset tree.
// A file whose bytes did not change is not rewritten (its time stays), and files an
// earlier full run wrote that no set registers any more are removed.

#include "core/Audit.hpp"
#include "core/Items.hpp"

#include <string>
#include <vector>

namespace assetgen {

struct GenerateOptions {
    std::string outDir;               // the asset root
    int jobs = 2;                     // worker threads
    std::vector<std::string> only;    // when not empty: items whose path contains one of these
    std::string auditFile;            // when set: every picture's audit record (core/Audit.hpp), as JSON
    std::string speechFile;           // when set: what every sound says, as JSON (path -> lines)
    bool verbose = false;
};

struct GenerateReport {
    int written = 0, unchanged = 0, failed = 0;
    double seconds = 0;
};

// The bytes of one item, exactly as written. Throws std::runtime_error on failure. A
// picture's drawing fills in `audit` when one is given.
// A sound's recipe adds every line it speaks or sings to `spoken` when one is given.
std::string produce(const Item& item, PictureAudit* audit = nullptr, std::vector<std::string>* spoken = nullptr);

GenerateReport generate(const GenerateOptions& options);

} // namespace assetgen
