/*
 * Loads an item's sprite into an image and remembers the last one that arrived, stopping an
 * earlier load first.
 */
#include "ui/shared/item_icon.h"

#include "host/widgets/image.h"
#include "host/widgets/sprite.h"
#include "shell/quax_statics.h"

void ItemIcon::Load(host::Image& InImage, const Item& InItem, std::string InPostfix) {
  Loading.Stop();
  Replace(&InImage, InItem, std::move(InPostfix));
}

host::Task ItemIcon::Replace(host::Ref<host::Image> InImage, Item InItem, std::string InPostfix) {
  Loading = QUAXStatics::RefreshItemIcon(InImage, InItem, LoadedSprite, InPostfix);
  // A load that gives null leaves LoadedSprite as it was.
  if (const host::Sprite* sprite = co_await Loading) LoadedSprite = sprite;
}
