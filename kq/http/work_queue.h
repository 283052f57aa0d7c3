// The queue of the HTTP and load modules: it runs at most `Max` pieces of work at once and starts
// the newest waiting one first. A waiting piece that was stopped is skipped and forgotten.
#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "kq/http/retrying_promise.h"

namespace kq {

class WorkQueue {
 public:
  WorkQueue();

  // Queues the work under its id and starts what the limit allows.
  void Add(std::shared_ptr<RetryingPromise> work);
  // Starts at most one waiting piece, when the limit allows.
  void Next();
  // The waiting work is dropped without a word; the running work is stopped without trigger.
  void Reset();

  int Max() const;
  // Starts nothing by itself.
  void SetMax(int max);

  size_t WaitingCount() const;
  size_t RunningCount() const;

 private:
  struct State;
  static void Next(const std::shared_ptr<State>& state);
  // The running piece's OnOver: it frees the slot for the next.
  static void End(const std::weak_ptr<State>& weak, const std::string& id);

  std::shared_ptr<State> _state;
};

}  // namespace kq
