/*
 * Turns a page's flat widget list into the accessible tree in one pass, and compares trees between
 * two layouts. TreeBuilder walks the widgets in page order and keeps a stack of open containers,
 * each with the index just past its last widget. Before each widget it pops the containers that
 * have ended and opens the recorded groups that begin there, so the widget's node goes under the
 * innermost open container. The group records are read with one forward cursor, so they are
 * expected in order of their begin index. Nodes are addressed by their position in `nodes`, and a
 * parent is always appended before its children.
 */
#include "ui/AccessibleTree.h"

#include <algorithm>
#include <utility>

namespace corvane {
namespace {

// The smallest rectangle covering both.
WidgetRect Union(const WidgetRect& a, const WidgetRect& b) {
  return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right), std::max(a.bottom, b.bottom)};
}

// The name a widget's node carries: what the layout recorded, else its label, else its
// tooltip.
std::string NameOf(const Widget& widget) {
  if (!widget.access.name.empty()) return widget.access.name;
  return widget.text.empty() ? widget.tooltip : widget.text;
}

// Single use: Build moves the tree out, and `page_` is a reference, so the page must outlive the
// builder.
class TreeBuilder {
 public:
  explicit TreeBuilder(const Page& page) : page_(page) {}

  AccessibleTree Build(std::string_view windowName) {
    AccessibleNode root;
    root.role = AccessibleRole::Window;
    root.name = std::string(windowName);
    root.rect = {0, 0, page_.width, page_.height};
    tree_.nodes.push_back(root);
    // The root sits on the stack with an end equal to the widget count; the pop loop never reaches
    // it, so every widget has a parent.
    open_.push_back({0, page_.widgets.size()});
    std::size_t nextGroup = 0;
    for (std::size_t index = 0; index < page_.widgets.size(); ++index) {
      while (open_.back().end <= index) open_.pop_back();
      // Several groups may begin at one index (the list and its first row); opening them in record
      // order nests each later one inside the one before when it fits.
      for (; nextGroup < page_.groups.size() && page_.groups[nextGroup].begin <= index; ++nextGroup) {
        OpenContainer(page_.groups[nextGroup], index);
      }
      AddWidget(index);
    }
    return std::move(tree_);
  }

 private:
  // `node` indexes `tree_.nodes`; `end` is one past the container's last widget.
  struct OpenNode {
    int node;
    std::size_t end;
  };

  // The new index is the size before the push. The parent is looked up by index after the push,
  // because the push can reallocate the vector.
  int AddNode(AccessibleNode node, int parent) {
    node.parent = parent;
    const int index = static_cast<int>(tree_.nodes.size());
    tree_.nodes.push_back(std::move(node));
    tree_.nodes[static_cast<std::size_t>(parent)].children.push_back(index);
    return index;
  }

  // A container that begins here and fits inside the innermost open one; a record that
  // does not (left behind by a widget list changed afterwards) is passed over.
  void OpenContainer(const AccessibleGroup& group, std::size_t index) {
    // Example: a group [3, 8) inside an open container ending at 6 is skipped, and its widgets go
    // under that container instead.
    if (group.begin != index || group.end <= group.begin || group.end > open_.back().end) return;
    AccessibleNode container;
    container.role = group.role;
    container.name = group.name;
    // The extent is computed from the page before any of the group's widgets are added as nodes.
    container.rect = ExtentOf(group.begin, group.end);
    open_.push_back({AddNode(std::move(container), open_.back().node), group.end});
  }

  // What a container covers: its widgets, rules between rows left out.
  WidgetRect ExtentOf(std::size_t begin, std::size_t end) const {
    // OpenContainer only gets here when begin < end, so `begin` is a valid widget.
    WidgetRect extent = page_.widgets[begin].rect;
    for (std::size_t index = begin; index < end; ++index) {
      if (page_.widgets[index].kind != kRuleWidget) extent = Union(extent, page_.widgets[index].rect);
    }
    return extent;
  }

  void AddWidget(std::size_t index) {
    const Widget& widget = page_.widgets[index];
    // Widgets without a role get no node, but their index still counts, so `node.widget` stays the
    // page index.
    if (widget.access.role == AccessibleRole::None) return;
    AccessibleNode node;
    node.role = widget.access.role;
    node.name = NameOf(widget);
    // An unnamed text or busy node would have nothing to read, so it is dropped; other roles stay
    // even without a name.
    if (node.name.empty() && (node.role == AccessibleRole::Text || node.role == AccessibleRole::Busy)) return;
    // A name taken from the tooltip is not repeated as help text.
    if (widget.tooltip != node.name) node.helpText = widget.tooltip;
    node.rect = widget.rect;
    node.enabled = widget.enabled;
    node.focusable = IsInteractive(widget);
    node.checked = widget.access.checked;
    node.live = widget.access.live;
    node.widget = static_cast<int>(index);
    node.identity = IdentityOf(widget);
    AddNode(std::move(node), open_.back().node);
  }

  const Page& page_;
  AccessibleTree tree_;
  std::vector<OpenNode> open_;
};

// Rectangles and identities are left out, so a relayout that only moves widgets counts as the same
// structure.
bool SameNode(const AccessibleNode& a, const AccessibleNode& b) {
  return a.role == b.role && a.name == b.name && a.helpText == b.helpText && a.enabled == b.enabled &&
         a.focusable == b.focusable && a.checked == b.checked && a.live == b.live && a.widget == b.widget &&
         a.parent == b.parent && a.children == b.children;
}

int SiblingAt(const AccessibleTree& tree, int node, int step) {
  // The root (0) has no parent and so no siblings.
  if (node <= 0 || node >= static_cast<int>(tree.nodes.size())) return -1;
  const std::vector<int>& siblings =
      tree.nodes[static_cast<std::size_t>(tree.nodes[static_cast<std::size_t>(node)].parent)].children;
  const auto at = std::find(siblings.begin(), siblings.end(), node);
  if (at == siblings.end()) return -1;
  // Example: siblings {4, 7, 9}; node 7 with step 1 gives position 2, which is 9; node 4 with step
  // -1 gives -1.
  const auto position = at - siblings.begin() + step;
  return position < 0 || position >= static_cast<std::ptrdiff_t>(siblings.size()) ? -1
                                                                                  : siblings[static_cast<std::size_t>(position)];
}

}  // namespace

int AccessibleTree::NodeOfWidget(int widget) const {
  // The root and containers carry -1, so a negative widget never matches.
  if (widget < 0) return -1;
  for (std::size_t index = 0; index < nodes.size(); ++index) {
    if (nodes[index].widget == widget) return static_cast<int>(index);
  }
  return -1;
}

int AccessibleTree::NodeOfIdentity(const WidgetIdentity& identity) const {
  for (std::size_t index = 0; index < nodes.size(); ++index) {
    // Containers are left out by `widget >= 0`, since they carry a default identity.
    if (nodes[index].widget >= 0 && nodes[index].identity == identity) return static_cast<int>(index);
  }
  return -1;
}

int AccessibleTree::NextSibling(int node) const { return SiblingAt(*this, node, 1); }

int AccessibleTree::PreviousSibling(int node) const { return SiblingAt(*this, node, -1); }

AccessibleTree BuildAccessibleTree(const Page& page, std::string_view windowName) {
  return TreeBuilder(page).Build(windowName);
}

bool SameStructure(const AccessibleTree& a, const AccessibleTree& b) {
  // Both ranges are passed, so trees with different node counts are never equal.
  return std::equal(a.nodes.begin(), a.nodes.end(), b.nodes.begin(), b.nodes.end(), SameNode);
}

std::vector<int> NewAnnouncements(const AccessibleTree& before, const AccessibleTree& after) {
  std::vector<int> fresh;
  for (std::size_t index = 0; index < after.nodes.size(); ++index) {
    const AccessibleNode& node = after.nodes[index];
    if (node.live == AccessibleLive::Off) continue;
    // Matching is by text alone, anywhere in `before`. Example: before announced "Saved"; after
    // announces "Saved" and "Failed"; only the index of "Failed" is returned.
    const bool shownBefore = std::any_of(before.nodes.begin(), before.nodes.end(), [&](const AccessibleNode& old) {
      return old.live != AccessibleLive::Off && old.name == node.name;
    });
    if (!shownBefore) fresh.push_back(static_cast<int>(index));
  }
  return fresh;
}

}  // namespace corvane
