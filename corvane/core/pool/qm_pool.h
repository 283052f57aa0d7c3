// A bounded pool of objects that any thread may take from and give back to, so that what is made
// often (text builders, log entries) is made once and reused.
#pragma once

#include <atomic>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>

#include "corvane/core/pool/factory.h"

namespace QuenMoor::CorVane::Core {

template <class T>
class IQMPool {
 public:
  using Processor = std::function<bool(T&)>;

  virtual ~IQMPool() = default;
  virtual IQMPool& SetOnRecycleProcessor(Processor processor) = 0;
  virtual IQMPool& SetOnRetriveProcessor(Processor processor) = 0;
  // Null only when a retrieve processor refuses a newly made object too.
  virtual std::shared_ptr<T> Retrive() = 0;
  virtual void Recycle(std::shared_ptr<T> object) = 0;
};

// The retrieve processor and the factory run outside the lock, the recycle processor inside it.
template <class T>
class QMPool : public IQMPool<T> {
 public:
  using Processor = typename IQMPool<T>::Processor;

  QMPool(std::shared_ptr<IFactory<T>> factory, int initLength, int maxLength)
      : _factory(std::move(factory)), _initLength(initLength), _maxLength(maxLength) {
    if (initLength < 0) throw base::ArgumentError("Invalid init length");
    if (maxLength <= 0 || maxLength < initLength) throw base::ArgumentError("Invalid max length");
    for (int i = 0; i < initLength; ++i) Pool.push_back(_factory->Create());
    _count = Pool.size();
  }

  QMPool& SetOnRecycleProcessor(Processor processor) override {
    std::lock_guard lock(_lock);
    _onRecycleProcessor = std::move(processor);
    return *this;
  }
  QMPool& SetOnRetriveProcessor(Processor processor) override {
    std::lock_guard lock(_lock);
    _onRetriveProcessor = std::move(processor);
    return *this;
  }

  std::shared_ptr<T> Retrive() override {
    std::shared_ptr<T> object;
    Processor accept;
    {
      std::lock_guard lock(_lock);
      accept = _onRetriveProcessor;
      if (!Pool.empty()) {
        object = std::move(Pool.front());
        Pool.pop_front();
        _count = Pool.size();
      }
    }
    if (object && (!accept || accept(*object))) return object;
    // The pool was empty, or the processor refused the idle object, which is dropped.
    std::shared_ptr<T> made = Factory()->Create();
    if (made && accept && !accept(*made)) return nullptr;
    return made;
  }

  void Recycle(std::shared_ptr<T> object) override {
    if (!object) return;
    std::lock_guard lock(_lock);
    if (static_cast<int>(Pool.size()) >= _maxLength) return;
    if (_onRecycleProcessor && !_onRecycleProcessor(*object)) return;
    Pool.push_back(std::move(object));
    _count = Pool.size();
  }

  size_t IdleCount() const { return _count; }

  int initLength() const { return _initLength; }
  void initLength(int length) { _initLength = length; }
  int maxLength() const {
    std::lock_guard lock(_lock);
    return _maxLength;
  }
  void maxLength(int length) {
    std::lock_guard lock(_lock);
    _maxLength = length;
  }
  std::shared_ptr<IFactory<T>> factory() const { return Factory(); }
  void factory(std::shared_ptr<IFactory<T>> maker) {
    std::lock_guard lock(_lock);
    _factory = std::move(maker);
  }
  Processor onRecycleProcessor() const {
    std::lock_guard lock(_lock);
    return _onRecycleProcessor;
  }
  void onRecycleProcessor(Processor processor) { SetOnRecycleProcessor(std::move(processor)); }
  Processor onRetriveProcessor() const {
    std::lock_guard lock(_lock);
    return _onRetriveProcessor;
  }
  void onRetriveProcessor(Processor processor) { SetOnRetriveProcessor(std::move(processor)); }

 private:
  std::shared_ptr<IFactory<T>> Factory() const {
    std::lock_guard lock(_lock);
    return _factory;
  }

  mutable std::mutex _lock;
  std::deque<std::shared_ptr<T>> Pool;  // idle objects, oldest first
  std::atomic<size_t> _count = 0;
  std::shared_ptr<IFactory<T>> _factory;
  int _initLength, _maxLength;
  Processor _onRecycleProcessor, _onRetriveProcessor;
};

}  // namespace QuenMoor::CorVane::Core
