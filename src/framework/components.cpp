/*
 * Hands the framework's component classes to the host's type registry in a single function. The
 * classes are template arguments, so the list is fixed when the program is built, and a new
 * component needs both its include here and a place in one of the calls. The calls group related
 * classes and pass no settings; the fields of a behaviour are named in its own Describe, as
 * DragRotateTag does.
 */
#include "framework/components.h"

#include "framework/audio/audio.h"
#include "framework/audio/button_click_sound.h"
#include "framework/audio/play_audio.h"
#include "framework/audio/scene_audio.h"
#include "framework/behaviours/camera_bg_plane.h"
#include "framework/behaviours/camera_toggle.h"
#include "framework/behaviours/click_listener.h"
#include "framework/behaviours/disable_after_play.h"
#include "framework/behaviours/double_click_listener.h"
#include "framework/behaviours/drag_rotate_tag.h"
#include "framework/behaviours/face_to_camera.h"
#include "framework/behaviours/fps_display.h"
#include "framework/behaviours/ignore_collisions_2d.h"
#include "framework/behaviours/rotate.h"
#include "framework/behaviours/rotate_on_start.h"
#include "framework/locale/locale.h"
#include "framework/locale/locale_text.h"
#include "framework/pool/pool_object.h"
#include "framework/pool/the_object_pool.h"
#include "framework/rate_us/rate_us_controller.h"
#include "framework/rate_us/ui_rate_us.h"
#include "framework/ui/button_animation.h"
#include "framework/ui/flying_icons/ui_res_vfx.h"
#include "framework/ui/flying_icons/ui_res_vfx_bunch.h"
#include "framework/ui/need_click_button.h"
#include "framework/ui/panels/big_panel.h"
#include "framework/ui/panels/popup_panel.h"
#include "framework/ui/panels/ui_manager.h"
#include "framework/ui/panels/ui_pop_ups.h"
#include "framework/ui/panels/ui_popup_message.h"
#include "framework/ui/ui_button_click.h"
#include "framework/ui/ui_loader_between.h"
#include "framework/ui/ui_show_hide_element.h"
#include "host/scene/component_types.h"

void RegisterFrameworkComponents(host::ComponentTypes& InTypes) {
  // PoolObject is also the component that ExtensionMethods::CustomDestroy looks for when it
  // decides whether an object goes back to a pool.
  InTypes.Add<PoolObject, TheObjectPool>();
  InTypes.Add<Audio, ButtonClickSound, PlayAudio, SceneAudio>();
  InTypes.Add<Locale, LocaleText>();
  InTypes.Add<ButtonAnimation, NeedClickButton, UIButtonClick, UILoaderBetween, UIShowHideElement>();
  // Panel has no include of its own name: its declaration arrives through one of the headers
  // above, as do those of the two Async classes below.
  InTypes.Add<BigPanel, Panel, PopupPanel, UIManager, UIPopUps, UIPopupMessage>();
  InTypes.Add<UIResVFX, UIResVFXAsync, UIResVFXBunch, UIResVFXBunchAsync>();
  InTypes.Add<RateUsController, UIRateUs>();
  InTypes.Add<ClickListener, DoubleClickListener, DragRotateTag>();
  // Rotate is the behaviour at global scope, not the vector function in ExtensionMethods.
  InTypes.Add<CameraBGPlane, CameraToggle, FaceToCamera, Rotate, RotateOnStart>();
  InTypes.Add<DisableAfterPlay, FPSDisplay, IgnoreCollisions2D>();
}
