/*
 * Runs the shared SettingsStoreContract tests against MemorySettingsStore, using a maker that
 * builds a new store on each call.
 */
#include "settings/memory_settings_store.h"

#include <memory>

#include "settings/settings_store_contract.h"

namespace trumbello {
namespace {

struct MemoryStoreMaker {
    std::unique_ptr<SettingsStore> Make() { return std::make_unique<MemorySettingsStore>(); }
};

INSTANTIATE_TYPED_TEST_SUITE_P(Memory, SettingsStoreContract, testing::Types<MemoryStoreMaker>);

}  // namespace
}  // namespace trumbello
