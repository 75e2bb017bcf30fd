#pragma once

#include "shell/shell.h"

namespace fern {

// What lives in the home scene: clouds, the lake, a bird, a butterfly with a coin, bird calls and the music.
// All of it stops when the screen is hidden.
class HomeAmbience : public Component {
 public:
  static constexpr int CLOUDS_NUMBER = 4;
  static constexpr float CLOUD_SPEED = 0.75f;

  void StartBirdCalls() { Restart(birdCalls_, PlayBirdsSounds()); }
  // What would distract from a talk: the bird, the butterfly and, when it is due, the music.
  void Liven();
  // Whether the world point lies on the butterfly, which drops one coin in each flight.
  bool TapButterfly(Vec2 point);

 private:
  void OnShow() override;
  void OnHide() override;

  Sprite* AddFlyer(Node* parent, float scale);
  void PlaceClouds();
  Sequence MoveCloud(int idx);
  Sequence Butterfly();
  Sequence FlyingBird();
  Sequence PlayBirdsSounds();

  Node* go_sky = Bind("go_sky");
  Node* go_air = Bind("go_air");
  Sprite* go_lake_sparkles = Bind("go_lake_sparkles");

  const float width = CANVAS_SIZE.x;
  std::vector<Sprite*> goClouds;
  Ref<Sprite> goBird;
  Ref<Sprite> goButterfly;
  bool cloudsMoveRight = false;
  bool butterfly_to_right = false;
  bool butterfly_tapped = false;
  SequenceHandle birdCalls_;
  SequenceHandle birdFlights_;
  SequenceHandle butterflyFlights_;
};

}  // namespace fern
