/*
 * Holds a per-thread pointer to the audit record in use and turns a finished record into JSON
 * text. An AuditScope points it at the caller's record, drawing code on that thread reaches the
 * record through currentAudit, and auditJson reads it afterwards. The scope stores no copy, so the
 * record must outlive it.
 */
#include "core/Audit.hpp"

#include <nlohmann/json.hpp>

namespace assetgen {

namespace {
thread_local PictureAudit* current = nullptr;
} // namespace

long Decoration::covered() const {
    long n = 0;
    for (auto m : mask) n += m != 0;
    return n;
}

PictureAudit* currentAudit() { return current; }

// Remembering the earlier pointer lets scopes nest: the inner one hands back the outer record when
// it ends, also when a recipe throws.
AuditScope::AuditScope(PictureAudit& audit) : previous_(current) { current = &audit; }
AuditScope::~AuditScope() { current = previous_; }

std::string auditJson(const PictureAudit& audit) {
    nlohmann::json j;
    j["width"] = audit.width;
    j["height"] = audit.height;
    j["bleeds"] = nlohmann::json::array();
    const char* const edges[4] = {"top", "bottom", "left", "right"};
    // Bit e stands for edges[e], so a value of 5 (1 + 4) gives "top" and "left".
    for (int e = 0; e < 4; ++e)
        if (audit.bleeds & (1u << e)) j["bleeds"].push_back(edges[e]);
    j["frames"] = nlohmann::json::array();
    for (const auto& f : audit.frames)
        j["frames"].push_back({{"name", f.name}, {"content", f.content}, {"outside", f.outside},
                               {"worst", {f.worstX, f.worstY}}});
    j["subjects"] = nlohmann::json::array();
    for (const auto& s : audit.subjects)
        j["subjects"].push_back({{"name", s.name}, {"aspect", s.aspect}, {"outline", s.outline}, {"colours", s.colours}});
    j["faces"] = nlohmann::json::array();
    for (const auto& f : audit.faces) j["faces"].push_back({{"who", f.who}, {"expression", f.expression}});
    j["decorations"] = nlohmann::json::array();
    for (const auto& d : audit.decorations) {
        // the mask as rows of runs: [row, [start, length], ...] for the covered rows
        nlohmann::json rows = nlohmann::json::array();
        for (int y = 0; y < d.h; ++y) {
            nlohmann::json runs = nlohmann::json::array();
            for (int x = 0; x < d.w;) {
                if (d.mask[static_cast<std::size_t>(y * d.w + x)] == 0) {
                    ++x;
                    continue;
                }
                // The mask must hold w * h bytes. A row 0 1 1 0 1 gives the runs [1,2] and [4,1];
                // rows without runs are left out, which is why each carries its y.
                int start = x;
                while (x < d.w && d.mask[static_cast<std::size_t>(y * d.w + x)] != 0) ++x;
                runs.push_back({start, x - start});
            }
            if (!runs.empty()) rows.push_back({{"y", y}, {"runs", runs}});
        }
        j["decorations"].push_back({{"name", d.name}, {"box", {d.x, d.y, d.w, d.h}}, {"rows", rows}});
    }
    return j.dump();
}

} // namespace assetgen
