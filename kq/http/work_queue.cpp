/*
 * Keeps work by id in a map, with one list of ids waiting and one of ids running. Add queues a
 * piece and calls Next, which moves an id to the running list and starts its attempt. When the
 * piece ends, its OnOver calls End, which frees the slot and calls Next again.
 */
#include "kq/http/work_queue.h"

#include <algorithm>
#include <utility>

namespace kq {

struct WorkQueue::State {
  int max = 5;
  std::unordered_map<std::string, std::shared_ptr<RetryingPromise>> idMap;  // waiting or running
  std::vector<std::string> idWaitingList;  // in the order of arrival
  std::vector<std::string> idRunningList;
};

WorkQueue::WorkQueue() : _state(std::make_shared<State>()) {}

void WorkQueue::Add(std::shared_ptr<RetryingPromise> work) {
  const std::string id = work->KQID;
  _state->idMap[id] = std::move(work);
  _state->idWaitingList.push_back(id);
  Next();
}

void WorkQueue::Next() { Next(_state); }

void WorkQueue::Next(const std::shared_ptr<State>& state) {
  // Loops only past entries that cannot run; one start ends it. The cast keeps the comparison
  // signed, so a negative max starts nothing.
  while (static_cast<int>(state->idRunningList.size()) < state->max &&
         !state->idWaitingList.empty()) {
    // Taken from the back: with A, B and C waiting, C starts first.
    const std::string id = state->idWaitingList.back();
    state->idWaitingList.pop_back();
    const auto found = state->idMap.find(id);
    if (found == state->idMap.end()) continue;
    const std::shared_ptr<RetryingPromise> work = found->second;
    if (work->IsStopped()) {
      state->idMap.erase(found);
      continue;
    }
    // The slot is taken and OnOver set before the attempt, which may end before it returns and
    // call End.
    state->idRunningList.push_back(id);
    // Weak, because the state owns the work and the work owns this function: a strong pointer
    // would form a cycle.
    work->OnOver = [weak = std::weak_ptr(state), id] { End(weak, id); };
    work->AttemptWithTimeout();
    return;
  }
}

void WorkQueue::End(const std::weak_ptr<State>& weak, const std::string& id) {
  const auto state = weak.lock();
  if (!state) return;
  if (const auto found = state->idMap.find(id); found != state->idMap.end()) {
    const auto work = found->second;  // kept while its OnOver, which is running, goes
    // The id stays valid, since EndRun calls a copy of this function.
    work->OnOver = nullptr;
    state->idMap.erase(found);
  }
  std::erase(state->idRunningList, id);
  Next(state);
}

void WorkQueue::Reset() {
  const auto state = _state;
  state->idWaitingList.clear();
  std::vector<std::shared_ptr<RetryingPromise>> running;
  for (const std::string& id : std::exchange(state->idRunningList, {})) {
    if (const auto found = state->idMap.find(id); found != state->idMap.end()) {
      running.push_back(found->second);
    }
  }
  // Emptied first, so that work queued by a stopped piece's continuations stays queued.
  state->idMap.clear();
  for (const auto& work : running) {
    // Cleared before Stop, which would otherwise call End and start queued work in the middle of
    // the reset.
    work->OnOver = nullptr;
    work->Stop(false);
  }
}

int WorkQueue::Max() const { return _state->max; }
void WorkQueue::SetMax(int max) { _state->max = max; }
size_t WorkQueue::WaitingCount() const { return _state->idWaitingList.size(); }
size_t WorkQueue::RunningCount() const { return _state->idRunningList.size(); }

}  // namespace kq
