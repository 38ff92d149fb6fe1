"""Which effects are flipbooks, and how long each lasts."""

# name: seconds
LIVES = {
    "bomb_explosion": 0.54,
    "barrel_explosion": 0.42,
    "fire_barrel_explosion": 0.5,
    "electric_explosion": 0.45,
    "portal_explosion": 0.6,
    "bee_explosion": 0.5,
    "dust_explosion": 0.47,
    "expando_potion_pop": 0.125,
    "cannon_fire": 0.75,
    "blood_splatter": 0.75,
    "smoke_puff": 0.36,
}
FLAMES = ["effect_flame1", "effect_flame2", "effect_flame3"]
ARCS = ["effect_arc1", "effect_arc2", "effect_arc3"]
PARTICLE_ATLAS = "ParticleAtlasTexture"
