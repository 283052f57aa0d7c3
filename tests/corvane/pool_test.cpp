#include <atomic>
#include <thread>

#include "corvane/core/pool/qm_pool.h"
#include "corvane/core/pool/qm_singleton.h"
#include "tests/support/process_test.h"

using namespace QuenMoor::CorVane::Core;

namespace {

struct Entry {
  Entry() = default;
  Entry(int size, std::string name) : size(size), name(std::move(name)) {}
  virtual ~Entry() = default;
  int size = 0;
  std::string name;
};
struct LongEntry : Entry {
  using Entry::Entry;
};

using PoolTest = ProcessTest;

TEST_F(PoolTest, AnEmptyPoolMakesUntilObjectsComeBackAndDropsWhatOverflows) {
  QMPool<Entry> pool(std::make_shared<ConstructorFactory<Entry>>(), 0, 100);
  EXPECT_EQ(pool.IdleCount(), 0u);
  const auto first = pool.Retrive();
  EXPECT_NE(first, pool.Retrive());
  for (int i = 0; i < 101; ++i) pool.Recycle(std::make_shared<Entry>());
  EXPECT_EQ(pool.IdleCount(), 100u);
  pool.Recycle(nullptr);
  EXPECT_EQ(pool.IdleCount(), 100u);
}

TEST_F(PoolTest, ProcessorsRefuseObjectsAndOldestComesFirst) {
  QMPool<Entry> pool(std::make_shared<ConstructorFactory<Entry>>(), 2, 5);
  EXPECT_EQ(pool.IdleCount(), 2u);
  pool.SetOnRecycleProcessor([](Entry& entry) {
    entry.name.clear();
    return entry.size >= 0;
  });
  auto a = pool.Retrive(), b = pool.Retrive();
  a->size = 1;
  a->name = "a";
  b->size = -1;
  pool.Recycle(a);
  pool.Recycle(b);  // refused
  EXPECT_EQ(pool.IdleCount(), 1u);
  const auto again = pool.Retrive();
  EXPECT_EQ(again, a);
  EXPECT_EQ(again->name, "");

  // A retrieve processor that refuses drops the idle object, and nothing comes back when it
  // refuses the new one too.
  pool.Recycle(again);
  pool.SetOnRetriveProcessor([](Entry& entry) { return entry.size == 0; });
  const auto fresh = pool.Retrive();
  ASSERT_NE(fresh, nullptr);
  EXPECT_NE(fresh, a);
  EXPECT_EQ(pool.IdleCount(), 0u);
  pool.SetOnRetriveProcessor([](Entry&) { return false; });
  EXPECT_EQ(pool.Retrive(), nullptr);
}

TEST_F(PoolTest, BadLengthsAndMissingConstructorsFail) {
  const auto factory = std::make_shared<ConstructorFactory<Entry>>();
  EXPECT_ERROR((QMPool<Entry>(factory, 5, 3)), "Invalid max length");
  EXPECT_ERROR((QMPool<Entry>(factory, -1, 3)), "Invalid init length");
  EXPECT_ERROR((QMPool<Entry>(factory, 0, 0)), "Invalid max length");

  ConstructorFactory<Entry, LongEntry> derived;
  derived.WithArgs(8192, std::string("builder"));
  const auto made = derived.Create();
  EXPECT_EQ(made->size, 8192);
  EXPECT_NE(dynamic_cast<LongEntry*>(made.get()), nullptr);
  derived.WithArgs(std::string("only a name"));  // replaces the earlier arguments
  EXPECT_ERROR(derived.Create(), "no constructor");
}

TEST_F(PoolTest, ManyThreadsShareOnePool) {
  QMPool<Entry> pool(std::make_shared<ConstructorFactory<Entry>>(), 4, 8);
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t) {
    threads.emplace_back([&] {
      for (int i = 0; i < 1000; ++i) pool.Recycle(pool.Retrive());
    });
  }
  for (auto& thread : threads) thread.join();
  EXPECT_LE(pool.IdleCount(), 8u);
  EXPECT_GE(pool.IdleCount(), 1u);
}

struct Service {
  static inline std::atomic<int> made = 0;
  Service() { ++made; }
};
struct Outer {
  std::shared_ptr<Service> inner = QMSingleton::GetInstance<Service>();  // one maker calls another
};

TEST_F(PoolTest, SingletonsAreMadeOnceAndCanBeTakenOut) {
  Service::made = 0;
  EXPECT_FALSE(QMSingleton::HasInstance<Service>());
  EXPECT_EQ(QMSingleton::DestroySingleton<Service>(), nullptr);
  EXPECT_FALSE(QMSingleton::HasInstance<Service>());

  std::vector<std::thread> threads;
  std::vector<std::shared_ptr<Outer>> seen(8);
  for (int t = 0; t < 8; ++t) {
    threads.emplace_back([&, t] { seen[t] = QMSingleton::GetInstance<Outer>(); });
  }
  for (auto& thread : threads) thread.join();
  for (const auto& outer : seen) EXPECT_EQ(outer, seen[0]);
  EXPECT_EQ(Service::made, 1);
  EXPECT_EQ(seen[0]->inner, QMSingleton::GetInstance<Service>());

  const auto removed = QMSingleton::DestroySingleton<Service>();
  EXPECT_EQ(removed, seen[0]->inner);
  EXPECT_FALSE(QMSingleton::HasInstance<Service>());
  const auto byFunction = QMSingleton::GetInstance<Service>([](std::type_index type) {
    return type == typeid(Service) ? std::make_shared<Service>() : nullptr;
  });
  EXPECT_NE(byFunction, removed);
  EXPECT_EQ(Service::made, 2);

  QMSingleton::DestroySingleton<Service>();
  const auto byFactory =
      QMSingleton::GetInstance<Service>(std::make_shared<ConstructorFactory<Service>>());
  EXPECT_EQ(byFactory, QMSingleton::GetInstance<Service>());
}

}  // namespace
