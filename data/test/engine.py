"""A small world for the engine's tests: a manifest, its prototypes, an atlas and a part animation."""

from kit import *

picture("EngineCrate", rect(0, 0, 20, 10, "#ff0000"), (20, 10), atlas="EngineAtlas")
picture("EngineOdd", rect(0, 0, 25, 17, "#00ff00"), (25, 17), atlas="EngineAtlas")
picture("EngineSpark", rect(0, 0, 4, 4, "#ffffff"), (4, 4))

text("EngineWave", """<animation>
  <frame><part name="arm" x="10px" rotation="90"/><part name="arm" x="99"/><part x="1"/></frame>
  <frame><part name="arm" x="20" visible="false"/></frame>
  <frame><part name="arm" x="30" visible="FALSE" scaleX="2"/></frame>
</animation>""")


def strings(**values):
    return "".join(f'<string name="{name}">{value}</string>' for name, value in values.items())


def entries(name, *items):
    return f'<bundleArray name="{name}">{"".join(f"<bundle>{item}</bundle>" for item in items)}</bundleArray>'


def shown(*assets):
    return entries("displayObjects", *(strings(asset=asset) for asset in assets))


def sparks(preset):
    return entries("particleSystems", strings(assetKey="EngineSpark") + f'<bundle name="preset">{preset}</bundle>')


text("EnginePrototypes", f"""<data>
  <prototype classname="Prop"><double name="x">1</double><double name="y">1</double><double name="rotation">1</double></prototype>
  <prototype classname="Prop" targetname="crate">
    <double name="y">2</double><double name="rotation">0</double><renderer name="renderer">{shown("crate")}</renderer>
  </prototype>
  <prototype classname="Prop" targetname="blinker"><renderer name="renderer">{shown("EngineSpark", "blink")}</renderer></prototype>
  <prototype classname="Puppet"><renderer name="renderer">{entries("animations", strings(asset="wave", name="idle"))}</renderer></prototype>
  <prototype classname="Puppet" targetname="waver"><renderer name="renderer">
    {entries("displayObjects", strings(asset="crate", name="limb"))}<bundle name="partGraphics">{strings(arm="limb")}</bundle>
  </renderer></prototype>
  <prototype classname="Signpost"><renderer name="renderer">{shown("sign")}</renderer></prototype>
  <prototype classname="Effect"><renderer name="renderer"><int name="layer">20</int></renderer></prototype>
  <prototype classname="Effect" targetname="bomb_explosion"><double name="life">0.54</double><renderer name="renderer">
    {shown("crate")}<bool name="fadeOut">true</bool><point name="scaleTo"><double name="x">2</double></point>
  </renderer></prototype>
  <prototype classname="TextEffect" targetname="breakScore">
    <double name="life">1</double><point name="velocity"><double name="y">-100</double></point>
  </prototype>
  <prototype classname="ParticleEffect" targetname="trail"><renderer name="renderer">
    <bundle name="defaultPreset"><int name="maxNumParticles">50</int><double name="lifespan">9</double></bundle>
    {sparks('<double name="lifespan">2</double>')}
  </renderer></prototype>
  <note/>
</data>""")

text("EngineManifest", f"""<data>
  <asset type="prototypeEmbeddedXML" key="EnginePrototypes"/>
  <asset type="texture" key="EngineSpark"/>
  <asset type="bitmap" key="icon" url="EngineSpark"/>
  <asset type="textureAtlas" key="atlas" url="EngineAtlas">{strings(atlasXML="EngineAtlasXML")}</asset>
  <asset type="displayObject3D" key="crate">{strings(type="image", assetKey="atlas", atlasKey="EngineCrate")}</asset>
  <asset type="displayObject3D" key="odd">{strings(type="image", assetKey="atlas", atlasKey="EngineOdd")}</asset>
  <asset type="displayObject3D" key="blink">{strings(type="movieClip", assetKey="atlas", atlasKey="EngineOdd")}
    <stringArray name="atlasKeys"><string>EngineCrate</string></stringArray><point name="offset"><double name="x">3</double></point>
  </asset>
  <asset type="animation" key="wave" url="EngineWave"><int name="fps">10</int></asset>
  <asset type="movieclip" key="sign" url="EngineCrate"><bool name="buttonMode">true</bool></asset>
</data>""")
