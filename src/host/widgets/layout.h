#pragma once

#include <vector>

#include "host/widgets/rect.h"
#include "host/widgets/widget.h"

namespace host {

/// Base of the widgets that place their active children. A child needs a `Rect`, and keeps its own size.
class Layout : public Widget {
 public:
  /// Where the whole block lies in the rectangle, in shares: [0, 1] is the top left.
  Vec2 Align{0.5f};

  void Describe(Fields& InFields) override;
  void Arrange() final;

 protected:
  struct Item {
    Rect* Child;
    Box Bounds;
  };

  virtual void Place(const std::vector<Item>& InItems, const Box& InArea) const = 0;
  /// Puts an item in a cell, at a share of the room that it leaves.
  static void PutIn(const Box& InCell, const Item& InItem, Vec2 InAlign);
  Box BlockIn(const Box& InArea, Vec2 InSize) const;

 private:
  std::vector<Item> Items;
};

/// Lines its children up from left to right, or from top to bottom.
///
///     "RowLayout": { "Spacing": 12, "Align": [0, 0.5], "bVertical": false }
class RowLayout : public Layout {
 public:
  float Spacing = 0;
  bool bVertical = false;

  void Describe(Fields& InFields) override;

 private:
  void Place(const std::vector<Item>& InItems, const Box& InArea) const override;
};

/// Sets its children out in rows from the top, in cells as large as the largest of them.
///
///     "GridLayout": { "Columns": 2, "Spacing": [24, 24], "Align": [0.5, 1] }
class GridLayout : public Layout {
 public:
  int Columns = 2;
  Vec2 Spacing{0};

  void Describe(Fields& InFields) override;

 private:
  void Place(const std::vector<Item>& InItems, const Box& InArea) const override;
};

}  // namespace host
