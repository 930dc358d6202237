/*
 * Reads a clip's score from its own fields, or copies another clip's score and shifts its pitch.
 */
#include "host/sound/sound_clip.h"

#include "host/core/fields.h"

namespace host {

void SoundClip::Describe(Fields& InFields) {
  if (!InFields.Has("VariantOf")) return Recipe.Describe(InFields);

  const SoundClip* model = nullptr;
  float transpose = 0;
  InFields.Required("VariantOf", model);
  InFields.Required("Transpose", transpose);
  if (!model) return;
  Recipe = model->Recipe;
  // Adds to the model's own shift: 2 there and -3 here give -1.
  Recipe.Transpose += transpose;
}

}  // namespace host
