/*
 * Pins down how the XML reader behaves: what counts as a child, how text is joined, how lookups
 * and removals work, and what a failed parse leaves behind. Most tests go through Parsed, which
 * fails the test if the text is rejected, and then walk the tree through XmlNode handles. A handle
 * refers to a node inside its document and may be empty, in which case it tests false.
 * Table-driven suites cover text joining and malformed input.
 */
#include "platform/net/xml_document.h"

#include <gtest/gtest.h>

#include <ostream>

namespace hf {
namespace {

// Uses EXPECT because ASSERT can't be used in a function that returns a value; after a failed
// parse the caller still gets the document.
XmlDocument Parsed(std::string_view text) {
  XmlDocument document;
  XmlParseResult result = document.Parse(text);
  EXPECT_TRUE(result.ok) << result.error;
  return document;
}

// Gives one entry for each child, not just elements; text and comments show up as empty strings.
std::vector<std::string> ChildNames(const XmlNode& node) {
  std::vector<std::string> names;
  for (const XmlNode& child : node.Children()) names.push_back(child.Name());
  return names;
}

TEST(XmlDocumentTest, ChildrenComeInDocumentOrderWithEveryKind) {
  // Seven children: the comment, "text", ad, the whitespace after it, other, the CDATA section and
  // the last ad. CDATA is reported as Text, and the whitespace between elements is kept as a node
  // of its own.
  XmlDocument document =
      Parsed("<section><!-- note -->text<ad/>\n  <other>x</other><![CDATA[raw]]><ad></ad></section>");
  std::vector<XmlNode> children = document.Root().Children();
  std::vector<XmlNodeKind> kinds;
  for (const XmlNode& child : children) kinds.push_back(child.Kind());
  EXPECT_EQ(kinds,
            (std::vector<XmlNodeKind>{XmlNodeKind::Comment, XmlNodeKind::Text, XmlNodeKind::Element, XmlNodeKind::Text,
                                      XmlNodeKind::Element, XmlNodeKind::Text, XmlNodeKind::Element}));
  EXPECT_EQ(ChildNames(document.Root()), (std::vector<std::string>{"", "", "ad", "", "other", "", "ad"}));
  EXPECT_EQ(children[3].WholeText(), "\n  ");
}

TEST(XmlDocumentTest, RootMayHaveAnyNameAndCommentsAroundIt) {
  XmlDocument document = Parsed("<?xml version=\"1.0\"?>\n<!-- list -->\n<AnyRoot><a/></AnyRoot>\n<!-- end -->");
  EXPECT_EQ(document.Root().Kind(), XmlNodeKind::Element);
  EXPECT_EQ(document.Root().Name(), "AnyRoot");
}

TEST(XmlDocumentTest, RootWithoutChildrenHasNone) {
  EXPECT_FALSE(Parsed("<cpads/>").Root().HasChildren());
  // A single space or a comment is enough to count as a child, so HasChildren does not mean that
  // there are child elements.
  EXPECT_TRUE(Parsed("<cpads> </cpads>").Root().HasChildren());
  EXPECT_TRUE(Parsed("<cpads><!--x--></cpads>").Root().HasChildren());
}

struct WholeTextCase {
  const char* xml;
  const char* text;
  // Shows the XML in test output in place of the raw bytes of the struct.
  friend std::ostream& operator<<(std::ostream& out, const WholeTextCase& c) { return out << c.xml; }
};

class XmlWholeTextTest : public ::testing::TestWithParam<WholeTextCase> {};

// The first text node alone would lose everything after a comment.
TEST_P(XmlWholeTextTest, JoinsEveryTextPieceUntrimmed) {
  EXPECT_EQ(Parsed(GetParam().xml).Root().WholeText(), GetParam().text);
}

// Text is gathered from all depths in document order, so a<b>b<c>c</c></b>d gives abcd. Comments
// add nothing, CDATA is taken literally and entities are decoded: &#65; becomes A. Surrounding
// whitespace stays, so callers that want a clean value must trim it.
INSTANTIATE_TEST_SUITE_P(
    Texts, XmlWholeTextTest,
    ::testing::Values(WholeTextCase{"<id>com.<!-- split -->example.game</id>", "com.example.game"},
                      WholeTextCase{"<id>  padded  </id>", "  padded  "}, WholeTextCase{"<id></id>", ""},
                      WholeTextCase{"<id>a<b>b<c>c</c></b>d</id>", "abcd"},
                      WholeTextCase{"<id>x<![CDATA[<y>]]>z</id>", "x<y>z"},
                      WholeTextCase{"<id>&lt;&amp;&#65;</id>", "<&A"},
                      WholeTextCase{"<id>\n  https://example.com/a.png\n</id>", "\n  https://example.com/a.png\n"}));

TEST(XmlDocumentTest, FirstChildElementIsExactAndFirst) {
  XmlDocument document = Parsed(
      "<ad><!-- identifier -->identifier<Identifier>upper</Identifier><identifier>1</identifier>"
      "<identifier>2</identifier></ad>");
  XmlNode ad = document.Root();
  // The comment and the bare text that read "identifier" are passed over, as is the element
  // spelled with a capital; of the two exact matches the first wins.
  EXPECT_EQ(ad.FirstChildElement("identifier").WholeText(), "1");
  EXPECT_EQ(ad.FirstChildElement("Identifier").WholeText(), "upper");
  EXPECT_FALSE(ad.FirstChildElement("storelink"));
  // Text nodes have an empty name, but the lookup considers elements only, so an empty name finds
  // nothing.
  EXPECT_FALSE(ad.FirstChildElement(""));
}

TEST(XmlDocumentTest, LookupsOnAnEmptyHandleFindNothing) {
  // Every call on an empty handle returns an empty result, so lookups can be chained without
  // checking each step.
  XmlNode none;
  EXPECT_FALSE(none.FirstChildElement("ad"));
  EXPECT_TRUE(none.Children().empty());
  EXPECT_FALSE(none.HasChildren());
  EXPECT_EQ(none.WholeText(), "");
  EXPECT_FALSE(none.RemoveChild(none));
}

TEST(XmlDocumentTest, RemoveChildChangesTheListInPlace) {
  XmlDocument document = Parsed("<s><ad>1</ad><!--c--><junk/><ad>2</ad></s>");
  XmlNode section = document.Root();
  // i moves on only when a child is kept, because removal shifts the later ones down. Here ad
  // stays and i becomes 1; the comment and then junk are removed at index 1; the second ad is kept
  // there and i reaches the size, 2. Children() is asked again on each pass since the list has
  // changed.
  for (size_t i = 0; i < section.Children().size();) {
    XmlNode child = section.Children()[i];
    if (child.Name() != "ad")
      ASSERT_TRUE(section.RemoveChild(child));
    else
      ++i;
  }
  EXPECT_EQ(ChildNames(section), (std::vector<std::string>{"ad", "ad"}));
  EXPECT_EQ(section.WholeText(), "12");
}

TEST(XmlDocumentTest, RemoveChildRefusesNodesOfAnotherParent) {
  XmlDocument document = Parsed("<s><a><b/></a></s>");
  XmlNode a = document.Root().FirstChildElement("a");
  // b is a grandchild of the root. Only direct children can be removed, and a refused call leaves
  // the tree as it was.
  EXPECT_FALSE(document.Root().RemoveChild(a.FirstChildElement("b")));
  EXPECT_TRUE(a.FirstChildElement("b"));
}

TEST(XmlDocumentTest, HandlesSurviveMovingTheDocument) {
  XmlDocument document = Parsed("<s><ad>kept</ad></s>");
  XmlNode ad = document.Root().FirstChildElement("ad");
  // Nodes must stay where they are when the document moves: the handle taken before the move still
  // reads its text and equals one looked up in the new document.
  XmlDocument moved = std::move(document);
  EXPECT_EQ(ad.WholeText(), "kept");
  EXPECT_EQ(moved.Root().FirstChildElement("ad"), ad);
}

TEST(XmlDocumentTest, DeeplyNestedTextDoesNotExhaustTheStack) {
  // A walk that called itself for each level would need 100000 nested calls here. Parsing,
  // gathering the text and destroying the document all have to cope with this depth.
  constexpr int kDepth = 100000;
  std::string xml;
  for (int i = 0; i < kDepth; ++i) xml += "<a>";
  xml += "deep";
  for (int i = 0; i < kDepth; ++i) xml += "</a>";
  EXPECT_EQ(Parsed(xml).Root().WholeText(), "deep");
}

struct MalformedCase {
  const char* name;
  const char* xml;
  const char* where;  // expected position in the error, or "" when any
  friend std::ostream& operator<<(std::ostream& out, const MalformedCase& c) { return out << c.name; }
};

class XmlMalformedTest : public ::testing::TestWithParam<MalformedCase> {};

TEST_P(XmlMalformedTest, ReportsAnErrorAndLeavesNoRoot) {
  // Starts from a document that already has content, so the last check shows that a failed parse
  // also drops the old tree.
  XmlDocument document = Parsed("<old><ad/></old>");
  XmlParseResult result = document.Parse(GetParam().xml);
  EXPECT_FALSE(result.ok);
  EXPECT_FALSE(result.error.empty());
  // Searching for an empty string always succeeds, so cases without a position pass this line with
  // any error.
  EXPECT_NE(result.error.find(GetParam().where), std::string::npos) << result.error;
  EXPECT_FALSE(document.Root());
}

INSTANTIATE_TEST_SUITE_P(Malformed, XmlMalformedTest,
                         ::testing::Values(MalformedCase{"Empty", "", ""},
                                           MalformedCase{"OnlyText", "not xml at all", ""},
                                           MalformedCase{"Unclosed", "<cpads><ad>", ""},
                                           MalformedCase{"Mismatched", "<cpads>\n<ad>\n</cpads>", "line 3"},
                                           MalformedCase{"UnclosedComment", "<cpads><!-- </cpads>", ""},
                                           MalformedCase{"HtmlPage", "<html><body><p>404<br></body></html>", ""}),
                         [](const auto& p) { return std::string(p.param.name); });

// A second parse replaces the root instead of adding to it.
TEST(XmlDocumentTest, ParseReplacesEarlierContent) {
  XmlDocument document = Parsed("<first/>");
  ASSERT_TRUE(document.Parse("<second/>").ok);
  EXPECT_EQ(document.Root().Name(), "second");
}

}  // namespace
}  // namespace hf
