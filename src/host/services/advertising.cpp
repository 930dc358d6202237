/*
 * Lets the first service created outlive its scene, and destroys the object of another that
 * appears while it lives.
 */
#include "host/services/advertising.h"

#include "host/scene/scene.h"

namespace host {

void Advertising::OnCreate() {
  if (Current) {
    Object().Destroy();
    return;
  }
  Current = this;
  Scene::Get().KeepAcrossScenes(Object());
}

}  // namespace host
