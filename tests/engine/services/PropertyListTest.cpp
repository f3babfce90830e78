/*
 * Feeds inline XML to the property-list reader and looks at the values, or at the single log line,
 * that come out. One large well-formed sample serves both the value test and the accessor test,
 * while a table of broken documents pins the wording of the errors. Generated nested arrays probe
 * the depth limit. The last test goes through the shared Resources object and a scratch folder,
 * then sets Resources back.
 */
#include "engine/PropertyList.hpp"
#include "engine/Resources.hpp"

#include "EventCapture.hpp"

#include <gtest/gtest.h>

#include <fstream>

using engine::PlistValue;
using engine::parsePropertyList;
using testing_support::EventCapture;

namespace {

// A particle description as the asset generator writes it, with the XML that other
// editors add: declaration, DOCTYPE with an internal subset, comments, entities, CDATA.
constexpr std::string_view kParticle = R"(<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE plist PUBLIC "-//Example//DTD PLIST 1.0//EN" "http://example.org/PropertyList-1.0.dtd" [
  <!ENTITY unused "x">
]>
<!-- burst used for taps -->
<plist version="1.0">
<dict>
    <key>maxParticles</key>      <real>120</real>
    <key>duration</key>          <real>-1</real>
    <key>emitterType</key>       <integer>0</integer>
    <key>angleVariance</key>     <real> +3.5e1 </real>
    <key>textureFileName</key>   <string>res/Particles/star &amp; moon.png</string>
    <key>title</key>             <string>caf&#233; &#x263A; &lt;tap&gt; &quot;x&quot; &apos;y&apos;</string>
    <key>raw</key>               <string><![CDATA[a < b && c]]><!-- note --> tail</string>
    <key>empty</key>             <string/>
    <key>blendAdditive</key>     <true/>
    <key>rotationIsDir</key>     <false></false>
    <key>made</key>              <date>2024-05-01T10:00:00Z</date>
    <key>textureImageData</key>  <data>
        SGVs
        bG8=
    </data>
    <key>bigCount</key>          <integer>-9223372036854775808</integer>
    <key>colors</key>
    <array>
        <dict><key>r</key><real>1</real></dict>
        <array/>
        <dict/>
    </array>
</dict>
</plist>
)";

// Only arrays are counted, not the surrounding plist element, so nested(128) holds exactly 128
// levels. A depth of 0 would give a plist without a value, which the reader refuses.
std::string nested(int depth) {
    std::string s = "<plist>";
    for (int i = 0; i < depth; ++i) s += "<array>";
    for (int i = 0; i < depth; ++i) s += "</array>";
    return s + "</plist>";
}

} // namespace

// Covers two layers at once: the XML reading (entities, CDATA, comments, empty elements) and the
// mapping of elements to typed values.
TEST(PropertyList, ReadsEveryKindOfValue) {
    EventCapture events;
    auto p = parsePropertyList(kParticle, "res/Particles/p.plist");
    ASSERT_TRUE(p);
    EXPECT_TRUE(events.logs().empty());
    ASSERT_TRUE(p->asDict());
    // A dict is a sequence of entries, not a sorted map: "angleVariance" would come first if the
    // keys were ordered.
    EXPECT_EQ(p->asDict()->front().key, "maxParticles"); // file order kept

    // The element name decides the kind, so a whole number inside a real element stays Real.
    EXPECT_EQ(p->find("maxParticles")->kind(), PlistValue::Kind::Real);
    EXPECT_EQ(p->numberOr("maxParticles", 0), 120);
    EXPECT_EQ(p->numberOr("duration", 0), -1);
    EXPECT_EQ(p->find("emitterType")->asInteger(), 0);
    // An integer can be read as a number, but a real cannot be read as an integer, as the accessor
    // test shows.
    EXPECT_EQ(p->find("emitterType")->asNumber(), 0.0);
    // The text is " +3.5e1 ": the surrounding spaces and the leading plus are accepted, and 3.5
    // times 10 gives 35.
    EXPECT_EQ(p->numberOr("angleVariance", 0), 35);
    EXPECT_EQ(p->stringOr("textureFileName", ""), "res/Particles/star & moon.png");
    // Character references become UTF-8 whether decimal or hexadecimal: 233 is U+00E9 and gives
    // the bytes C3 A9, 263A gives E2 98 BA.
    EXPECT_EQ(p->stringOr("title", ""), "caf\xC3\xA9 \xE2\x98\xBA <tap> \"x\" 'y'");
    // The CDATA section and the text after it join into one string. The comment between them adds
    // nothing, and the space before "tail" is kept.
    EXPECT_EQ(p->stringOr("raw", ""), "a < b && c tail");
    // The fallback differs from the expected result, which proves that the key was found with an
    // empty string and not treated as absent.
    EXPECT_EQ(p->stringOr("empty", "?"), "");
    EXPECT_EQ(p->find("blendAdditive")->asBool(), true);
    EXPECT_EQ(p->find("rotationIsDir")->asBool(), false);
    // A date is kept as its text, with no conversion to a time.
    EXPECT_EQ(p->stringOr("made", ""), "2024-05-01T10:00:00Z");
    // The encoded text is kept as it is, with only the line breaks and indentation removed. A
    // caller that wants the bytes has to decode it.
    EXPECT_EQ(p->stringOr("textureImageData", ""), "SGVsbG8=");
    // The smallest 64-bit integer. Its magnitude is one more than the largest positive value, so a
    // reader that parsed the digits first and negated afterwards would overflow.
    EXPECT_EQ(p->find("bigCount")->asInteger(), INT64_MIN);

    const PlistValue::Array* colors = p->find("colors")->asArray();
    ASSERT_TRUE(colors);
    ASSERT_EQ(colors->size(), 3u);
    EXPECT_EQ((*colors)[0].numberOr("r", 0), 1);
    // The kind is tested before the size, so a value of another kind fails the check instead of
    // dereferencing null.
    EXPECT_TRUE((*colors)[1].asArray() && (*colors)[1].asArray()->empty());
    EXPECT_TRUE((*colors)[2].asDict() && (*colors)[2].asDict()->empty());
}

TEST(PropertyList, AccessorsRefuseOtherKinds) {
    auto p = parsePropertyList(kParticle, "p.plist");
    ASSERT_TRUE(p);
    // A reference into the parsed tree, valid only while p is alive.
    const PlistValue& name = *p->find("textureFileName");
    EXPECT_FALSE(name.asNumber());
    EXPECT_FALSE(name.asBool());
    EXPECT_FALSE(name.asDict());
    // Looking up a key in something that is not a dict gives null, the same answer as for an
    // absent key.
    EXPECT_EQ(name.find("x"), nullptr);
    EXPECT_FALSE(p->find("maxParticles")->asString());
    EXPECT_FALSE(p->find("maxParticles")->asInteger()); // a real is not an integer
    EXPECT_FALSE(p->find("blendAdditive")->asNumber());
    EXPECT_EQ(p->find("nope"), nullptr);
    // The fallback applies to a key of the wrong kind as well as to a missing one, so callers
    // cannot tell the two apart through these methods.
    EXPECT_EQ(p->numberOr("textureFileName", 7), 7);
    EXPECT_EQ(p->stringOr("maxParticles", "fb"), "fb");
}

TEST(PropertyList, IntOrTruncatesAndRefusesWhatDoesNotFit) {
    auto p = parsePropertyList(R"(<plist><dict>
        <key>neg</key><real>-3.7</real>
        <key>huge</key><real>1e300</real>
        <key>big</key><integer>2147483648</integer>
        <key>max</key><integer>2147483647</integer>
        <key>text</key><string>12</string>
    </dict></plist>)", "t.plist");
    ASSERT_TRUE(p);
    // Truncation goes towards zero: -3.7 becomes -3, where rounding down would give -4.
    EXPECT_EQ(p->intOr("neg", 0), -3);
    // Converting a double that is out of range to int is undefined behaviour in C++, so the range
    // has to be checked before the conversion.
    EXPECT_EQ(p->intOr("huge", 5), 5);
    // One above the largest int, while "max" below is exactly the largest and is accepted.
    EXPECT_EQ(p->intOr("big", 5), 5);
    EXPECT_EQ(p->intOr("max", 5), 2147483647);
    // Text that looks like a number is not converted.
    EXPECT_EQ(p->intOr("text", 5), 5);
    EXPECT_EQ(p->intOr("absent", 5), 5);
}

// The reader stops at the first problem and gives no partial tree. Duplicate keys are errors too,
// so neither of the two values silently wins.
TEST(PropertyList, MalformedDocumentsGiveNothingAndOneLineWithPathAndLine) {
    struct Case {
        const char* xml;
        const char* message; // the log line must contain this
    };
    const Case cases[] = {
        {"", "line 1: unexpected end of file, expected an element"},
        {"   \n\n", "line 3: unexpected end of file"},
        {"<plist><dict><key>a</key><real>1</real>", "unexpected end of file"},
        {"<plist><dict><key>a</key><real>1</real", "expected '>' in </real>"},
        {"<plist><dict><key>a</key><real>1</rea>", "</rea> closes <real>"},
        {"<plist><string>abc", "unexpected end of file inside <string>"},
        {"<plist><array></dict></plist>", "</dict> closes <array>"},
        {"<plist><dict><key>a</key></dict></plist>", "key \"a\" has no value"},
        {"<plist><dict><real>1</real></dict></plist>", "<real> in a <dict> where a <key> belongs"},
        {"<plist><dict><key>a</key><true/><key>a</key><false/></dict></plist>", "key \"a\" appears twice"},
        {"<plist><key>a</key></plist>", "<key> outside a <dict>"},
        {"<plist><float>1</float></plist>", "unknown element <float>"},
        {"<plist><\xc3\xa9\xff/></plist>", "unknown element <\xc3\xa9?>"}, // stray bytes stay out of the log
        {"<dict></dict>", "the root element is <dict>, expected <plist>"},
        {"<plist/>", "<plist> holds no value"},
        {"<plist><true/><false/></plist>", "<plist> holds more than one value"},
        {"<plist><true/></plist><plist/>", "content after </plist>"},
        {"<plist>hello<true/></plist>", "text outside an element"},
        {"<plist><true>yes</true></plist>", "<true> holds text"},
        {"<plist><string>a<b/></string></plist>", "element inside <string>"},
        {"<plist><integer>99999999999999999999</integer></plist>", "is not a 64-bit integer"},
        {"<plist><integer>12abc</integer></plist>", "is not a 64-bit integer"},
        {"<plist><integer>1.5</integer></plist>", "is not a 64-bit integer"},
        {"<plist><integer></integer></plist>", "is not a 64-bit integer"},
        {"<plist><real>nan</real></plist>", "is not a finite number"},
        {"<plist><real>1e999</real></plist>", "is not a finite number"},
        {"<plist><real>1,5</real></plist>", "is not a finite number"},
        {"<plist><string>&nbsp;</string></plist>", "unknown entity &nbsp;"},
        {"<plist><string>a & b</string></plist>", "unterminated '&' reference"},
        {"<plist><string>&#xD800;</string></plist>", "is not a character"},
        {"<plist><string>&#0;</string></plist>", "is not a character"},
        {"<plist><string>&#x110000;</string></plist>", "is not a character"},
        {"<plist><string>&#12a;</string></plist>", "bad character reference"},
        {"<plist><string>\x01</string></plist>", "control character in <string>"},
        {"<!-- never closed <plist><true/></plist>", "unterminated comment"},
        {"<!DOCTYPE plist [ <!ENTITY x \"y\"> <plist><true/></plist>", "unterminated DOCTYPE"},
        {"<plist version=1.0><true/></plist>", "expected a quoted attribute value"},
        {"<plist version=\"1.0><true/></plist>", "unterminated attribute value"},
        {"<plist><string><![CDATA[abc</string></plist>", "unterminated CDATA section"},
        {"<plist>\n<dict>\n<key>a</key>\n<strin>x</strin>\n</dict></plist>", "line 4: unknown element <strin>"},
    };
    for (const Case& c : cases) {
        EventCapture events;
        EXPECT_FALSE(parsePropertyList(c.xml, "res/Bad.plist")) << c.xml;
        auto logs = events.logs();
        ASSERT_EQ(logs.size(), 1u) << c.xml;
        // The prefix is checked for the whole table, so even a case whose expected message omits
        // the line number must report one.
        EXPECT_EQ(logs[0].rfind("plist res/Bad.plist: line ", 0), 0u) << logs[0];
        // A substring is enough here, because many messages put the line number or the offending
        // text around the expected words.
        EXPECT_NE(logs[0].find(c.message), std::string::npos) << c.xml << "\n  got: " << logs[0];
    }
}

TEST(PropertyList, NestingIsBounded) {
    EventCapture events;
    // The limit is inclusive: 128 nested arrays pass, 129 do not.
    EXPECT_TRUE(parsePropertyList(nested(128), "deep.plist"));
    EXPECT_TRUE(events.logs().empty());

    // 129 is the first refused depth. 200000 shows that the reader stops at the limit, since
    // following such nesting to its end could exhaust the stack.
    for (int depth : {129, 200000}) {
        events.clear();
        EXPECT_FALSE(parsePropertyList(nested(depth), "deep.plist")) << depth;
        auto logs = events.logs();
        ASSERT_EQ(logs.size(), 1u);
        EXPECT_NE(logs[0].find("nested deeper than 128"), std::string::npos) << logs[0];
    }
}

TEST(PropertyList, LoadsThroughResourcesAndReportsMissingOnce) {
    testing_support::ScratchDir dir;
    std::filesystem::create_directories(dir.path / "res");
    // The temporary stream closes at the end of this statement, so the loader finds a complete
    // file. The y values mix integer and real on purpose.
    std::ofstream(dir.path / "res" / "Shapes.plist") << R"(<?xml version="1.0"?>
<plist version="1.0"><dict>
  <key>Shape1</key><array>
    <dict><key>x</key><real>120.5</real><key>y</key><integer>300</integer></dict>
    <dict><key>x</key><real>200</real><key>y</key><real>310</real></dict>
    <dict><key>x</key><real>280</real><key>y</key><real>320</real></dict>
  </array>
</dict></plist>)";
    auto& res = engine::Resources::instance();
    res.setAssetRoot(dir.path.string());
    res.setSearchPaths({"res"});

    EventCapture events;
    auto shapes = engine::loadPropertyList("Shapes.plist");
    ASSERT_TRUE(shapes);
    const PlistValue::Array* pieces = shapes->find("Shape1")->asArray();
    ASSERT_TRUE(pieces);
    ASSERT_EQ(pieces->size(), 3u);
    EXPECT_EQ((*pieces)[0].numberOr("x", 0), 120.5);
    // Written as an integer, while its neighbours are reals. Reading coordinates as numbers hides
    // that difference from the caller.
    EXPECT_EQ((*pieces)[0].numberOr("y", 0), 300);

    EXPECT_FALSE(engine::loadPropertyList("res/Particles/none.plist"));
    // The second request fails as well but adds no further "missing" event.
    EXPECT_FALSE(engine::loadPropertyList("res/Particles/none.plist"));
    EXPECT_EQ(events.lines("missing").size(), 1u);
    EXPECT_TRUE(events.logs().empty()); // the finder's "missing" is the only report
    // Sets the shared object back before the scratch folder it points to is removed.
    res.setAssetRoot(".");
    res.setSearchPaths({});
}
