#include "config/ResourcesRecords.h"

#include "core/Log.h"

namespace {
// A name that is no kind is a table error: it is logged and the number read stays.
void ApplyTypeName(const std::string& name, ResourcesType& type, const char* record) {
  if (name.empty()) return;
  if (auto parsed = ParseResourcesTypeOrNumber(name)) {
    type = *parsed;
    return;
  }
  Log::Error("{}: resourceTypeStr \"{}\" is not a resource kind", record, name);
}
}  // namespace

ResourcesUsed::ResourcesUsed(std::string typeName) : resourceTypeStr(std::move(typeName)) { OnAfterRead(); }

void ResourcesUsed::OnAfterRead() { ApplyTypeName(resourceTypeStr, resourceType, "ResourcesUsed"); }
void ResourcesReward::OnAfterRead() { ApplyTypeName(resourceTypeStr, resourceType, "ResourcesReward"); }
