#pragma once

#include <functional>
#include <map>

#include "engine/draw_list.h"

namespace fern {

// The pixels for each of the quads, made on all the cores at once.
std::vector<Image> MakePixels(const std::vector<const Quad*>& quads);

// A painter's copies of the images that it draws. What the frame draws is kept; of the rest, those not drawn for the
// longest go once they take more than a budget, so that a screen whose own pictures fill a large window keeps the
// frames of its loops rather than reading them again and again.
template <class Stored>
class ImageCache {
 public:
  // Brings in all that the frame needs, each through `store`.
  void Prepare(const DrawList& list, const std::function<Stored(Image)>& store) {
    ++frame_;
    std::vector<const Quad*> missing;
    for (const Quad& quad : list.quads()) {
      if (!quad.source) continue;
      const auto [entry, isNew] = entries_.try_emplace(KeyOf(quad));
      entry->second.lastFrame = frame_;
      if (isNew) missing.push_back(&quad);
    }
    std::vector<Image> images = MakePixels(missing);
    for (std::size_t i = 0; i < missing.size(); ++i) {
      Entry& entry = entries_.at(KeyOf(*missing[i]));
      entry.fleeting = missing[i]->source->IsFleeting();
      entry.bytes = images[i].pixels.size() * sizeof(Pixel);
      entry.stored = store(std::move(images[i]));
    }
    if (!missing.empty()) Trim();
  }

  const Stored& Of(const Quad& quad) const { return entries_.at(KeyOf(quad)).stored; }

 private:
  // For the pictures that the frame does not draw.
  static constexpr std::size_t IDLE_BUDGET = 16 << 20;
  static constexpr int FLEETING_FRAMES = 120;

  using Key = std::pair<std::uint64_t, int>;
  struct Entry {
    Stored stored;
    std::size_t bytes = 0;
    std::int64_t lastFrame = 0;
    bool fleeting = false;
  };

  static Key KeyOf(const Quad& quad) { return {quad.sourceId, quad.level}; }

  void Trim() {
    std::multimap<std::int64_t, Key> idle;
    std::size_t idleBytes = 0;
    for (const auto& [key, entry] : entries_) {
      if (entry.lastFrame == frame_) continue;
      idle.emplace(entry.lastFrame, key);
      idleBytes += entry.bytes;
    }
    for (const auto& [lastFrame, key] : idle) {
      const Entry& entry = entries_.at(key);
      if (idleBytes <= IDLE_BUDGET && !(entry.fleeting && frame_ - lastFrame > FLEETING_FRAMES)) continue;
      idleBytes -= entry.bytes;
      entries_.erase(key);
    }
  }

  std::map<Key, Entry> entries_;
  std::int64_t frame_ = 0;
};

}  // namespace fern
