/*
 * Describes the bake settings to the component registry as a record, naming each of the struct's
 * fields.
 */
#include "platform/nav/nav_mesh_build_settings.h"

#include "platform/engine/component_registry.h"

namespace nav {

KR_RECORD(NavMeshBuildSettings, KR_FIELD(agentRadius), KR_FIELD(agentHeight), KR_FIELD(agentClimb),
          KR_FIELD(agentSlope), KR_FIELD(voxelSize), KR_FIELD(tileSize), KR_FIELD(maxObstacles));

}  // namespace nav
