/*
 * Moves the active children of an object into cells within its rectangle. Arrange measures the
 * children and passes them to Place of the row or grid, which finds the block with BlockIn and
 * sets each item down with PutIn. Sizes are only read; what changes is the local position.
 */
#include "host/widgets/layout.h"

#include "host/core/fields.h"

namespace host {

void Layout::Describe(Fields& InFields) { InFields("Align", Align); }

void Layout::Arrange() {
  const Box area = Rect::BoundsOf(&Object());
  Items.clear();
  for (const SceneObject* child : Object().Children()) {
    Rect* rect = child->IsActiveSelf() ? child->GetComponent<Rect>() : nullptr;
    if (rect) Items.push_back({rect, rect->Place(area)});
  }
  if (!Items.empty()) Place(Items, area);
}

void Layout::PutIn(const Box& InCell, const Item& InItem, Vec2 InAlign) {
  SceneObject& object = InItem.Child->Object();
  // Bounds are relative to the child's own origin. In a cell from 0 to 100, bounds of -20 to 20
  // aligned at 1 give 100 - 20 = 80.
  const Vec3 position(InCell.At(InAlign) - InItem.Bounds.At(InAlign), object.LocalPosition().z);
  if (position != object.LocalPosition()) object.SetLocalPosition(position);
}

Box Layout::BlockIn(const Box& InArea, Vec2 InSize) const {
  // A block larger than the area sticks out by the same shares: 140 in 100, aligned at 0.5,
  // overhangs 20 on each side.
  const Vec2 corner = InArea.Min + (InArea.Size() - InSize) * Align;
  return {corner, corner + InSize};
}

void RowLayout::Describe(Fields& InFields) {
  Layout::Describe(InFields);
  InFields("Spacing", Spacing);
  InFields("bVertical", bVertical);
}

void RowLayout::Place(const std::vector<Item>& InItems, const Box& InArea) const {
  const int axis = bVertical ? 1 : 0;
  Vec2 size = InArea.Size();
  // Starts one spacing short, as the loop adds one per item: three of 50 with spacing 10 make 170.
  size[axis] = -Spacing;
  for (const Item& item : InItems) size[axis] += item.Bounds.Size()[axis] + Spacing;

  // Filled in the direction of the axis, so a column starts with its last child.
  Box cell = BlockIn(InArea, size);
  for (size_t i = 0; i < InItems.size(); ++i) {
    const Item& item = InItems[bVertical ? InItems.size() - 1 - i : i];
    cell.Max[axis] = cell.Min[axis] + item.Bounds.Size()[axis];
    PutIn(cell, item, Align);
    cell.Min[axis] = cell.Max[axis] + Spacing;
  }
}

void GridLayout::Describe(Fields& InFields) {
  Layout::Describe(InFields);
  InFields("Columns", Columns);
  InFields("Spacing", Spacing);
  if (Columns < 1) InFields.Fail("a grid needs at least one column");
}

void GridLayout::Place(const std::vector<Item>& InItems, const Box& InArea) const {
  Vec2 cell(0);
  for (const Item& item : InItems) cell = glm::max(cell, item.Bounds.Size());

  const int count = static_cast<int>(InItems.size());
  // Arrange never passes an empty list, so the count is at least 1. Fewer items than columns
  // narrow the block.
  const int columns = std::clamp(Columns, 1, count);
  const int rows = (count + columns - 1) / columns;
  const Vec2 stride = cell + Spacing;
  const Box block = BlockIn(InArea, Vec2(columns, rows) * stride - Spacing);
  for (int i = 0; i < count; ++i) {
    // y points up, so the first row gets the highest index: of five items in two columns, the last
    // lands in row 3 - 1 - 2 = 0.
    const Vec2 corner = block.Min + Vec2(i % columns, rows - 1 - i / columns) * stride;
    PutIn({corner, corner + cell}, InItems[i], Vec2(0.5f));
  }
}

}  // namespace host
