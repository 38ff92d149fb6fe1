"""The prototypes of the environments and of their layers' tiles."""

from bake import text

from ...prototypes._bundles import Entity, prototypes
from ._places import GROUND_HEIGHT, LAYERS, LIGHT, PLACES, TIMES_OF_DAY


def times_of_day(light):
    return [{"name": name, "assetKey": key, "light": light.get(name)} for name, key in TIMES_OF_DAY.items()]


text(
    "Assets_BackgroundsXML",
    prototypes(
        Entity(
            "Background", isPaused=True, isSavable=False, renderer={"minParallaxLayer": -500, "maxParallaxLayer": -10}
        ),
        *(
            Entity("Background", name, renderer={"displayObjects": [{"asset": layer.asset}]})
            for name, layer in LAYERS.items()
        )
    ),
)

text(
    "Assets_EnvironmentsXML",
    prototypes(
        Entity(
            "Environment",
            groundHeight=float(GROUND_HEIGHT),
            timesOfDay=times_of_day(LIGHT),
        ),
        *(
            Entity(
                "Environment",
                name,
                ambientSoundEffects=[place.noise],
                timesOfDay=place.light and times_of_day(place.light),
                skyLayer=place.sky and {"assetKey": place.sky},
                layerBundles=[
                    {
                        "targetname": layer.name,
                        "heightOffGround": float(layer.height),
                        "renderLayer": layer.render_layer,
                    }
                    for layer in place.layers
                ],
            )
            for name, place in PLACES.items()
        )
    ),
)
