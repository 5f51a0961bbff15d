"""The background tunes: every score in scores/, as a loop."""

from dataclasses import dataclass

from . import band, dsp, files

LOUDNESS = -24


@dataclass(frozen=True)
class Tune:
    out: str
    score: str

    def sources(self) -> bytes:
        return (files.CONTENT / self.score).read_bytes()

    def length(self) -> int:
        return dsp.frames(band.length(band.read_score(files.CONTENT / self.score)))

    def render(self) -> dict[str, bytes]:
        sound = band.leave_room_for_voice(band.play(band.read_score(files.CONTENT / self.score)))
        end = self.length()
        loop = dsp.mix([(0, sound[:end]), (0, sound[end:])])  # the last notes ring on over the first bar
        # The encoder takes a file to start from silence, so the two ends meet at zero.
        loop = dsp.faded(loop, 0.003, 0.003)
        return {self.out: files.mp3(dsp.levelled(loop, LOUDNESS), quality=4)}


def tunes():
    for path in sorted((files.CONTENT / "scores").glob("*.abc")):
        yield Tune(f"audio/music/mp3/{path.stem}.mp3", f"scores/{path.name}")
