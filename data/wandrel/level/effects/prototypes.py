"""The prototypes of all effects: how long each lives, what it shows, and how its particles fly."""

from bake import text

from ...prototypes._bundles import Entity, point, prototypes
from .._assets import region_name
from ._clips import ARCS, FLAMES, LIVES, PARTICLE_ATLAS

LAYER = 20
UP = -90
GRAVITY = 520


def colour(red, green, blue, alpha=1):
    return {"red": float(red), "green": float(green), "blue": float(blue), "alpha": float(alpha)}


def system(picture, count, life, tint=(1, 1, 1), end_tint=None, alpha=(1, 0), scale=(1, 1), **preset):
    """`count` particles are alive at a time, each for about `life` seconds. `alpha` and `scale` are (start, end)."""
    numbers = {
        "lifespan": life,
        "lifespanVariance": life * 0.3,
        "startScale": scale[0],
        "startScaleVariance": scale[0] * 0.35,
        "endScale": scale[1],
        **preset,
    }
    return {
        "assetKey": PARTICLE_ATLAS,
        "atlasKey": region_name(f"particle_{picture}"),
        "preset": {
            "maxNumParticles": count,
            "startColor": colour(*tint, alpha[0]),
            "endColor": colour(*(end_tint or tint), alpha[1]),
            **{key: value if isinstance(value, dict) else float(value) for key, value in numbers.items()},
        },
    }


def burst(picture, count, life, speed, seconds=0.1, **preset):
    """All `count` particles are thrown out within so many seconds."""
    return system(
        picture,
        round(count * life / seconds),
        life,
        emitterLifespan=seconds,
        speed=speed,
        speedVariance=speed * 0.6,
        **{
            "emitterXVariance": 8,
            "emitterYVariance": 8,
            "startRotationVariance": 180,
            "endRotationVariance": 400,
            **preset,
        },
    )


def debris(picture, count, tint=(1, 1, 1)):
    return burst(
        picture,
        count,
        0.8,
        170,
        tint=tint,
        alpha=(1, 0.7),
        scale=(1.6, 0.8),
        gravityY=GRAVITY,
        emitAngle=UP,
        emitAngleVariance=110,
    )


def dust(tint):
    return burst(
        "puff", 6, 0.65, 40, tint=tint, alpha=(0.8, 0), scale=(1, 2.4), gravityY=-20, endRotationVariance=120
    )


def glints(tint, count=8):
    return burst("spark", count, 0.4, 190, tint=tint, alpha=(1, 0.5), scale=(1.6, 0.4), gravityY=GRAVITY / 2)


PARTICLE_EFFECTS = {
    "woodBreak": [dust((0.9, 0.78, 0.6)), debris("splinter", 12)],
    "stoneBreak": [dust((0.84, 0.82, 0.78)), debris("pebble", 11)],
    "ironBreak": [dust((0.6, 0.62, 0.68)), glints((1, 0.85, 0.4), 16)],
    "iceBreak": [dust((0.9, 0.97, 1)), debris("shard", 12, (0.75, 0.92, 1)), glints((1, 1, 1), 5)],
    "glassBreak": [debris("shard", 6, tint) for tint in ((1, 0.5, 0.55), (0.5, 0.78, 1), (1, 0.88, 0.4))]
    + [glints((1, 1, 1))],
    "characterDeath": [
        dust((1, 1, 1)),
        burst(
            "star",
            6,
            0.7,
            130,
            alpha=(1, 0.6),
            scale=(1.5, 0.6),
            gravityY=GRAVITY / 2,
            emitAngle=UP,
            emitAngleVariance=80,
        ),
    ],
    "fireworks": [
        burst(
            "spark",
            22,
            1.1,
            380,
            0.5,
            tint=tint,
            alpha=(1, 0.4),
            scale=(2.2, 0.4),
            gravityY=GRAVITY * 0.7,
            emitAngle=UP,
            emitAngleVariance=50,
        )
        for tint in ((1, 0.4, 0.4), (1, 0.9, 0.35), (0.45, 0.8, 1), (0.55, 1, 0.5))
    ],
    "smoke": [
        system(
            "puff",
            9,
            1.3,
            (0.36, 0.33, 0.35),
            (0.7, 0.7, 0.72),
            (0.7, 0),
            (0.6, 2.4),
            speed=48,
            emitAngle=UP,
            emitAngleVariance=22,
            gravityY=-26,
            gravityX=10,
            startRotationVariance=180,
            endRotationVariance=180,
        )
    ],
    "beeTrail": [
        system(
            "bee",
            12,
            0.9,
            alpha=(1, 0.7),
            scale=(1.3, 1.3),
            speed=70,
            speedVariance=20,
            radialAcceleration=-150,
            tangentialAccelerationVariance=160,
            startRotationVariance=25,
            endRotationVariance=25,
        )
    ],
    "dustTrail": [system("dot", 36, 1.1, alpha=(0.8, 0), scale=(1.3, 0.4), lifespanVariance=0, startScaleVariance=0)],
    "portalTrail": [
        system("mist", 24, 0.5, (0.62, 0.3, 1), alpha=(0.8, 0), scale=(1.3, 0.3)),
        system("spark", 14, 0.6, (0.95, 0.8, 1), scale=(0.9, 0.2), speed=45, tangentialAcceleration=220),
    ],
    "soulTrail": [
        system("mist", 30, 0.7, (0.45, 1, 0.78), (0.3, 0.35, 0.7), (0.7, 0), (1.4, 0.4), speed=16, gravityY=-40)
    ],
}


def score(name, size, rgb, life):
    return Entity(
        "TextEffect",
        name,
        life=life,
        velocity=point(0, -55),
        renderer={
            "width": 160.0,
            "height": 50.0,
            "fontName": "Cardo",
            "fontSize": float(size),
            "bold": True,
            "color": rgb,
            "fadeOut": True,
            "glowFilter": {"color": 0x33221A, "blur": 4.0, "strength": 10.0},
        },
    )


def showing(name, **keys):
    return {"displayObjects": [{"asset": f"effect_{name}"}], **keys}


text(
    "Assets_EffectsXML",
    prototypes(
        Entity("Effect", renderer={"layer": LAYER}),
        *(Entity("Effect", name, life=life, renderer=showing(name)) for name, life in LIVES.items()),
        Entity(
            "Effect",
            "soul",
            life=2.2,
            velocity=point(0, -60),
            renderer=showing("soul", fadeOut=True, lockRotation=True),
        ),
        Entity("BlockEffect", "fire", renderer={"assets": FLAMES, "gridSpace": point(17, 19)}),
        Entity("BlockEffect", "electricity", renderer={"assets": ARCS}),
        # Particles fly far from their emitter, which is all that culling looks at.
        *(
            Entity("BlockParticleEffect", name, renderer={"allowCulling": False, "particleSystems": systems})
            for name, systems in PARTICLE_EFFECTS.items()
        ),
        score("breakScore", 18, 0xFFFFFF, 0.9),
        score("explodeScore", 24, 0xFFB43C, 1.2),
        score("personDeathScore", 29, 0xFFE35C, 1.6),
    ),
)
