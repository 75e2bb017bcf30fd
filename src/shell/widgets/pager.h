#pragma once

#include <string>

#include "engine/component.h"
#include "engine/label.h"

namespace fern {

// The component of the <pager> widget. Its screen answers "btn_previous_page" and "btn_next_page".
class Pager : public Component {
 public:
  // `page` counts from 0. With a single page there is nothing to see.
  void Show(int page, int pages) {
    btn_previous_page->SetShown(page > 0);
    btn_next_page->SetShown(page + 1 < pages);
    go_page->SetShown(pages > 1);
    txt_page->SetText(std::to_string(page + 1) + "/" + std::to_string(pages));
  }

 private:
  Node* btn_previous_page = Bind("btn_previous_page");
  Node* btn_next_page = Bind("btn_next_page");
  Node* go_page = Bind("go_page");
  Label* txt_page = Bind("txt_page");
};

}  // namespace fern
