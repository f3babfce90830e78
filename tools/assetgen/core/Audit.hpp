#pragma once
// What a picture's drawing says about itself, for the generator's checks: the content it
// drew inside a card or frame and how much of it fell outside, the decorations of a
// landscape with the pixels each one covers, the faces the face rig drew with their
// expressions, and the outline and colours of its subject. The kit records it (art::framedContent,
// art::decoration) while a recipe draws; the generator keeps one record per picture and
// writes them all with `assetgen --audit FILE` (tests/assets reads that file).
//
// Recording never changes what is drawn: the kit draws the same way whether or not a
// record is kept.

#include <cstdint>
#include <string>
#include <vector>

namespace assetgen {

// Content drawn inside a card or frame. `outside` counts its pixels (faint ones too, a
// soft shadow shows) that lie outside the frame's inner area or within 12 pixels of the
// picture's edge, where they would be cut or crowded; `worstX/Y` is the first of them.
struct FramedContent {
    std::string name;
    long content = 0;
    long outside = 0;
    int worstX = -1, worstY = -1;
};

// A decoration of a landscape: its pixels (at least half covered) in its bounding box,
// row by row, one byte each (1 covered, 0 not).
struct Decoration {
    std::string name;
    int x = 0, y = 0, w = 0, h = 0;
    std::vector<std::uint8_t> mask;
    [[nodiscard]] long covered() const;
};

// A picture's subject, the thing a child tells it from its neighbours by (an animal on a
// card, a vehicle): its outline as the share of each of 24 x 24 cells covered, the cells
// fitted to its bounding box, that box's width over its height, and its colours as the
// share of its pixels (outlines left out) in each of 4 x 4 x 4 bins of red, green and blue.
struct Subject {
    std::string name;
    double aspect = 0;
    std::vector<float> outline;  // 24 x 24, row by row
    std::vector<float> colours;  // 64 bins: red * 16 + green * 4 + blue
};

// A face the face rig drew: whose, and with which expression (art::Expression's name).
struct FaceRecord {
    std::string who;
    std::string expression;
};

struct PictureAudit {
    int width = 0, height = 0;
    // Edges the picture runs on beyond on purpose (bit 1 top, 2 bottom, 4 left, 8 right):
    // a piece cut out of a larger drawing and laid back where it came from, a vine that
    // hangs from above the picture.
    unsigned bleeds = 0;
    std::vector<FramedContent> frames;
    std::vector<Decoration> decorations;
    std::vector<FaceRecord> faces;
    std::vector<Subject> subjects;
};

// The record of the picture being drawn on this thread; null outside a picture recipe.
PictureAudit* currentAudit();

// Keeps a record for the drawing done while it lives on this thread.
class AuditScope {
public:
    explicit AuditScope(PictureAudit& audit);
    ~AuditScope();
    AuditScope(const AuditScope&) = delete;
    AuditScope& operator=(const AuditScope&) = delete;

private:
    PictureAudit* previous_;
};

// One picture's record as a JSON object (the audit file holds {"path": record, ...}).
std::string auditJson(const PictureAudit& audit);

} // namespace assetgen
