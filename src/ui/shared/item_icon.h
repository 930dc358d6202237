#pragma once

#include <string>

#include "framework/inventory/item.h"
#include "host/core/ref.h"
#include "host/core/task.h"

namespace host {
class Image;
class Sprite;
}  // namespace host

/// Keeps one item's icon loaded in an image.
class ItemIcon : public host::Tracked {
 public:
  /// A load that is still under way gives way to this one.
  void Load(host::Image& InImage, const Item& InItem, std::string InPostfix = {});

 private:
  host::Task Replace(host::Ref<host::Image> InImage, Item InItem, std::string InPostfix);

  const host::Sprite* LoadedSprite = nullptr;
  host::TaskOf<const host::Sprite*> Loading;
};
