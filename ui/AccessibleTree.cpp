#include "ui/AccessibleTree.h"

#include <algorithm>
#include <optional>

#include "ui/WidgetAction.h"

namespace corvane {
namespace {

// The tick the card list draws inside a selected check box.
constexpr char16_t kCheckMarkGlyph = 0xE73E;
constexpr int kSelectionItemWidget = 13;
// A row's controls may start a little above its file icon (the selection area does).
constexpr float kRowReach = 10;

bool Inside(const WidgetRect& outer, const WidgetRect& inner) {
  const float x = (inner.left + inner.right) / 2;
  const float y = (inner.top + inner.bottom) / 2;
  return x >= outer.left && x <= outer.right && y >= outer.top && y <= outer.bottom;
}

bool SameRect(const WidgetRect& a, const WidgetRect& b) {
  return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

WidgetRect Union(const WidgetRect& a, const WidgetRect& b) {
  return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right), std::max(a.bottom, b.bottom)};
}

const Widget* WidgetAt(const Page& page, std::size_t index) {
  return index < page.widgets.size() ? &page.widgets[index] : nullptr;
}

// A selection area is followed by its box, and a selected box by its tick.
bool SelectionIsChecked(const Page& page, std::size_t area) {
  const Widget* box = WidgetAt(page, area + 1);
  const Widget* tick = WidgetAt(page, area + 2);
  return box != nullptr && box->kind == kBoxWidget && tick != nullptr && tick->kind == kGlyphWidget &&
         tick->glyph == kCheckMarkGlyph && Inside(box->rect, tick->rect);
}

// The first text after `from` that shares a line with `rect`; empty for none.
std::string TextBeside(const Page& page, std::size_t from, const WidgetRect& rect, std::size_t end) {
  for (std::size_t index = from + 1; index < end; ++index) {
    const Widget& widget = page.widgets[index];
    if (widget.kind != kTextWidget || widget.text.empty()) continue;
    if (widget.rect.top < rect.bottom && widget.rect.bottom > rect.top) return widget.text;
  }
  return {};
}

// The first bold text after `from` before `end`: a row's title.
std::string FirstBoldText(const Page& page, std::size_t from, std::size_t end) {
  for (std::size_t index = from; index < end; ++index) {
    const Widget& widget = page.widgets[index];
    if (widget.kind == kTextWidget && widget.bold && !widget.text.empty()) return widget.text;
  }
  return {};
}

bool IsActionKind(int kind) {
  return kind == kButtonWidget || kind == kLinkWidget || kind == kRoundButtonWidget || kind == kCaptionButtonWidget ||
         kind == kSelectionItemWidget;
}

class TreeBuilder {
 public:
  explicit TreeBuilder(const Page& page) : page_(page) {}

  AccessibleTree Build(std::string_view windowName) {
    AccessibleNode root;
    root.role = AccessibleRole::Window;
    root.name = std::string(windowName);
    root.rect = {0, 0, page_.width, page_.height};
    tree_.nodes.push_back(root);
    AddRange(0, page_.widgets.size(), 0);
    return std::move(tree_);
  }

 private:
  int AddNode(AccessibleNode node, int parent) {
    node.parent = parent;
    const int index = static_cast<int>(tree_.nodes.size());
    tree_.nodes.push_back(std::move(node));
    tree_.nodes[static_cast<std::size_t>(parent)].children.push_back(index);
    return index;
  }

  // Adds the widgets [begin, end) under `parent`; a card takes the widgets inside it.
  void AddRange(std::size_t begin, std::size_t end, int parent) {
    for (std::size_t index = begin; index < end; ++index) {
      const Widget& widget = page_.widgets[index];
      if (widget.kind == kCardWidget) {
        index = AddCard(index, end, parent) - 1;
      } else if (std::optional<AccessibleNode> node = NodeFor(index, end)) {
        AddNode(std::move(*node), parent);
      }
    }
  }

  // Returns one past the card's last widget.
  std::size_t AddCard(std::size_t card, std::size_t end, int parent) {
    const WidgetRect cardRect = page_.widgets[card].rect;
    std::size_t last = card + 1;
    while (last < end && Inside(cardRect, page_.widgets[last].rect)) ++last;
    std::vector<std::size_t> rowStarts = RowStarts(card + 1, last);
    AccessibleNode container;
    container.rect = cardRect;
    container.role = rowStarts.empty() ? AccessibleRole::Group : AccessibleRole::List;
    const int node = AddNode(container, parent);
    if (rowStarts.empty()) {
      AddRange(card + 1, last, node);
      return last;
    }
    // Widgets before the first row (none today) stay in the list itself.
    AddRange(card + 1, rowStarts.front(), node);
    rowStarts.push_back(last);
    for (std::size_t row = 0; row + 1 < rowStarts.size(); ++row) AddRow(rowStarts[row], rowStarts[row + 1], node);
    return last;
  }

  // Where each row begins: its file icon, or a widget placed just above it (the
  // selection area, the highlight).
  std::vector<std::size_t> RowStarts(std::size_t begin, std::size_t end) const {
    std::vector<std::size_t> starts;
    for (std::size_t index = begin; index < end; ++index) {
      if (page_.widgets[index].kind != kFileIconWidget) continue;
      const float reach = page_.widgets[index].rect.top - kRowReach;
      std::size_t start = index;
      const std::size_t floor = starts.empty() ? begin : starts.back() + 1;
      while (start > floor && page_.widgets[start - 1].rect.top >= reach) --start;
      starts.push_back(start);
    }
    return starts;
  }

  void AddRow(std::size_t begin, std::size_t end, int list) {
    AccessibleNode item;
    item.role = AccessibleRole::ListItem;
    item.name = FirstBoldText(page_, begin, end);
    item.rect = page_.widgets[begin].rect;
    for (std::size_t index = begin; index < end; ++index) {
      if (page_.widgets[index].kind != kRuleWidget) item.rect = Union(item.rect, page_.widgets[index].rect);
    }
    const int node = AddNode(item, list);
    AddRange(begin, end, node);
  }

  std::optional<AccessibleNode> NodeFor(std::size_t index, std::size_t end) const {
    const Widget& widget = page_.widgets[index];
    AccessibleNode node;
    node.rect = widget.rect;
    node.widget = static_cast<int>(index);
    node.identity = IdentityOf(widget);
    node.enabled = widget.enabled;
    if (widget.kind == kTextWidget) {
      if (widget.text.empty() || IsLabelOnTile(index)) return std::nullopt;
      node.role = AccessibleRole::Text;
      node.name = widget.text;
      return node;
    }
    if (widget.kind == kSpinnerWidget) {
      node.role = AccessibleRole::Busy;
      node.name = TextBeside(page_, index, widget.rect, end);
      if (node.name.empty()) return std::nullopt;  // a spinner nothing explains tells nothing
      return node;
    }
    if (!IsActionKind(widget.kind) || widget.action == kNoAction) return std::nullopt;
    node.focusable = IsInteractive(widget);
    node.name = widget.text.empty() ? widget.tooltip : widget.text;
    if (widget.action == kToggleSelection || widget.kind == kSelectionItemWidget) {
      node.role = AccessibleRole::CheckBox;
      if (node.name.empty()) node.name = FirstBoldText(page_, index + 1, end);
      node.checked = SelectionIsChecked(page_, index);
    } else if (widget.action == kCardMenu || widget.action == kShowLanguageMenu) {
      node.role = AccessibleRole::MenuButton;
    } else {
      node.role = widget.kind == kLinkWidget ? AccessibleRole::Link : AccessibleRole::Button;
    }
    return node;
  }

  // Letters drawn on a tile are part of the tile's picture.
  bool IsLabelOnTile(std::size_t index) const {
    const Widget* before = index > 0 ? WidgetAt(page_, index - 1) : nullptr;
    return before != nullptr && before->kind == kBoxWidget && SameRect(before->rect, page_.widgets[index].rect);
  }

  const Page& page_;
  AccessibleTree tree_;
};

bool SameNode(const AccessibleNode& a, const AccessibleNode& b) {
  return a.role == b.role && a.name == b.name && a.enabled == b.enabled && a.focusable == b.focusable &&
         a.checked == b.checked && a.widget == b.widget && a.parent == b.parent && a.children == b.children;
}

}  // namespace

int AccessibleTree::NodeOfWidget(int widget) const {
  if (widget < 0) return -1;
  for (std::size_t index = 0; index < nodes.size(); ++index) {
    if (nodes[index].widget == widget) return static_cast<int>(index);
  }
  return -1;
}

int AccessibleTree::NextSibling(int node) const {
  if (node <= 0 || node >= static_cast<int>(nodes.size())) return -1;
  const std::vector<int>& siblings = nodes[static_cast<std::size_t>(nodes[static_cast<std::size_t>(node)].parent)].children;
  const auto at = std::find(siblings.begin(), siblings.end(), node);
  return at == siblings.end() || at + 1 == siblings.end() ? -1 : *(at + 1);
}

int AccessibleTree::PreviousSibling(int node) const {
  if (node <= 0 || node >= static_cast<int>(nodes.size())) return -1;
  const std::vector<int>& siblings = nodes[static_cast<std::size_t>(nodes[static_cast<std::size_t>(node)].parent)].children;
  const auto at = std::find(siblings.begin(), siblings.end(), node);
  return at == siblings.end() || at == siblings.begin() ? -1 : *(at - 1);
}

AccessibleTree BuildAccessibleTree(const Page& page, std::string_view windowName) {
  return TreeBuilder(page).Build(windowName);
}

bool SameStructure(const AccessibleTree& a, const AccessibleTree& b) {
  return std::equal(a.nodes.begin(), a.nodes.end(), b.nodes.begin(), b.nodes.end(), SameNode);
}

}  // namespace corvane
