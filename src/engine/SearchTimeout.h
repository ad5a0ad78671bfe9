#pragma once

#include <memory>
#include <utility>

#include "engine/AI.h"
#include "engine/Search.h"

namespace zandrel {

/// The timer's task: forces the move of a search that has overrun its time.
///
/// It keeps its search alive, so that it can never take a later one at the same address for it.
class SearchTimeout {
 public:
  SearchTimeout(AI& ai, std::shared_ptr<const Search> search)
      : ai_(ai), search_(std::move(search)) {}

  void run() const { ai_.moveNowFor(*search_); }

 private:
  AI& ai_;
  std::shared_ptr<const Search> search_;
};

}  // namespace zandrel
