#pragma once
// The pictures the tables name, registered as resources before the tables are read: the garage's
// distance-unlock pictures (sprites) and the car skins (textures). Flat-colour placeholders until the
// artwork exists; each carries the name it is registered under.
namespace content {

void RegisterPictures();

}  // namespace content
