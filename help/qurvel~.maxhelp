{
	"patcher": {
		"fileversion": 1,
		"appversion": {
			"major": 8,
			"minor": 6,
			"revision": 0,
			"architecture": "x64",
			"modernui": 1
		},
		"classnamespace": "box",
		"rect": [
			100.0,
			100.0,
			1024.0,
			768.0
		],
		"bglocked": 0,
		"openinpresentation": 0,
		"default_fontsize": 12.0,
		"default_fontface": 0,
		"default_fontname": "Arial",
		"gridonopen": 1,
		"gridsize": [
			15.0,
			15.0
		],
		"gridsnaponopen": 1,
		"objectsnaponopen": 1,
		"statusbarvisible": 2,
		"toolbarvisible": 1,
		"boxes": [
			{
				"box": {
					"id": "obj-1",
					"maxclass": "comment",
					"text": "qurvel~",
					"patching_rect": [
						10.0,
						8.0,
						300.0,
						32.0
					],
					"fontsize": 24.0,
					"numinlets": 1,
					"numoutlets": 0,
					"fontface": 1
				}
			},
			{
				"box": {
					"id": "obj-2",
					"maxclass": "comment",
					"text": "Play the lines of a qurvel function at audio rate: a transfer curve, or an envelope with sustain and loop",
					"patching_rect": [
						10.0,
						40.0,
						900.0,
						24.0
					],
					"fontsize": 13.0,
					"numinlets": 1,
					"numoutlets": 0
				}
			},
			{
				"box": {
					"id": "obj-3",
					"maxclass": "comment",
					"text": "Reference: docs/refpages/qurvel~.maxref.xml; in Max, right-click the box and choose Open qurvel~ Reference.",
					"patching_rect": [
						10.0,
						64.0,
						900.0,
						21.0
					],
					"numinlets": 1,
					"numoutlets": 0
				}
			},
			{
				"box": {
					"id": "obj-4",
					"maxclass": "comment",
					"text": "The tabs above show qurvel~ as a transfer curve and as an envelope, with sustain and loop. Open a tab, turn the audio on and click its message boxes.",
					"patching_rect": [
						10.0,
						100.0,
						600.0,
						36.0
					],
					"numinlets": 1,
					"numoutlets": 0
				}
			},
			{
				"box": {
					"id": "obj-5",
					"maxclass": "newobj",
					"text": "p transfer curve",
					"patching_rect": [
						10.0,
						150.0,
						160.0,
						22.0
					],
					"numinlets": 0,
					"numoutlets": 0,
					"patcher": {
						"fileversion": 1,
						"appversion": {
							"major": 8,
							"minor": 6,
							"revision": 0,
							"architecture": "x64",
							"modernui": 1
						},
						"classnamespace": "box",
						"rect": [
							0.0,
							26.0,
							1024.0,
							768.0
						],
						"bglocked": 0,
						"openinpresentation": 0,
						"default_fontsize": 12.0,
						"default_fontface": 0,
						"default_fontname": "Arial",
						"gridonopen": 1,
						"gridsize": [
							15.0,
							15.0
						],
						"gridsnaponopen": 1,
						"objectsnaponopen": 1,
						"statusbarvisible": 2,
						"toolbarvisible": 1,
						"boxes": [
							{
								"box": {
									"id": "obj-1",
									"maxclass": "comment",
									"text": "qurvel~",
									"patching_rect": [
										10.0,
										8.0,
										300.0,
										32.0
									],
									"fontsize": 24.0,
									"numinlets": 1,
									"numoutlets": 0,
									"fontface": 1
								}
							},
							{
								"box": {
									"id": "obj-2",
									"maxclass": "comment",
									"text": "Play the lines of a qurvel function at audio rate: a transfer curve, or an envelope with sustain and loop",
									"patching_rect": [
										10.0,
										40.0,
										900.0,
										24.0
									],
									"fontsize": 13.0,
									"numinlets": 1,
									"numoutlets": 0
								}
							},
							{
								"box": {
									"id": "obj-3",
									"maxclass": "comment",
									"text": "Reference: docs/refpages/qurvel~.maxref.xml; in Max, right-click the box and choose Open qurvel~ Reference.",
									"patching_rect": [
										10.0,
										64.0,
										900.0,
										21.0
									],
									"numinlets": 1,
									"numoutlets": 0
								}
							},
							{
								"box": {
									"id": "obj-4",
									"maxclass": "comment",
									"text": "A signal into qurvel~ is X; out comes the Y of the line at X, every sample, as a number into the qurvel box gives it. Drag the points: the sound follows at the next vector. Turn the audio on first.",
									"patching_rect": [
										10.0,
										96.0,
										500.0,
										51.0
									],
									"numinlets": 1,
									"numoutlets": 0
								}
							},
							{
								"box": {
									"id": "obj-5",
									"maxclass": "qurvel",
									"patching_rect": [
										540.0,
										110.0,
										400.0,
										180.0
									],
									"numinlets": 1,
									"numoutlets": 4,
									"outlettype": [
										"",
										"list",
										"list",
										"bang"
									],
									"bgcolor": [
										0.88,
										0.88,
										0.88,
										1.0
									],
									"bordercolor": [
										0.5,
										0.5,
										0.5,
										1.0
									],
									"linecolor": [
										0.33,
										0.33,
										0.33,
										1.0
									],
									"bglinecolor": [
										0.6,
										0.6,
										0.6,
										1.0
									],
									"pointcolor": [
										0.32,
										0.32,
										0.32,
										1.0
									],
									"pointhovercolor": [
										0.84,
										0.74,
										0.43,
										1.0
									],
									"pointfixcolor": [
										0.84,
										0.74,
										0.43,
										1.0
									],
									"dragcolor": [
										0.5,
										0.5,
										0.5,
										1.0
									],
									"assistlinecolor": [
										0.33,
										0.33,
										0.33,
										1.0
									],
									"readlinecolor": [
										0.9,
										0.3,
										0.3,
										0.8
									],
									"textcolor": [
										0.0,
										0.0,
										0.0,
										1.0
									],
									"name": "shaper",
									"undos": 10,
									"nlines": 1,
									"line": 0,
									"editmode": 0,
									"iter": 10,
									"eps": -6,
									"clickadd": 1,
									"clicksustain": 1,
									"clickmove": 1,
									"autosustain": 0,
									"legend": 1,
									"allowedit": 1,
									"hidepoints": 0,
									"hideotherlines": 0,
									"readline": 1,
									"cleardump": 0,
									"noerror": 0,
									"readmultiline": 0,
									"domain": [
										0.0,
										1000.0
									],
									"range": [
										-1.0,
										1.0
									],
									"setdomain": [
										0.0,
										1000.0
									],
									"setrange": [
										-1.0,
										1.0
									],
									"zoom_x": [
										0.0,
										1.0
									],
									"zoom_y": [
										0.0,
										1.0
									],
									"add": [
										"l",
										0,
										0.0,
										-1.0,
										500.0,
										0.0,
										"b0",
										200.0,
										0.9,
										"b1",
										800.0,
										-0.9,
										1000.0,
										1.0
									]
								}
							},
							{
								"box": {
									"id": "obj-6",
									"maxclass": "comment",
									"text": "The function, drawn and edited in a qurvel box of the same name:",
									"patching_rect": [
										540.0,
										88.0,
										400.0,
										21.0
									],
									"numinlets": 1,
									"numoutlets": 0
								}
							},
							{
								"box": {
									"id": "obj-7",
									"maxclass": "newobj",
									"text": "qurvel~ @name shaper",
									"patching_rect": [
										540.0,
										364.0,
										200.0,
										22.0
									],
									"numinlets": 1,
									"numoutlets": 2,
									"outlettype": [
										"",
										""
									]
								}
							},
							{
								"box": {
									"id": "obj-8",
									"maxclass": "newobj",
									"text": "phasor~ 110",
									"patching_rect": [
										540.0,
										300.0,
										80.0,
										22.0
									],
									"numinlets": 2,
									"numoutlets": 1,
									"outlettype": [
										""
									]
								}
							},
							{
								"box": {
									"id": "obj-9",
									"maxclass": "newobj",
									"text": "*~ 1000",
									"patching_rect": [
										540.0,
										332.0,
										60.0,
										22.0
									],
									"numinlets": 2,
									"numoutlets": 1,
									"outlettype": [
										""
									]
								}
							},
							{
								"box": {
									"id": "obj-10",
									"maxclass": "comment",
									"text": "The curve's domain is 0 .. 1000: the ramp from phasor~ is scaled to it.",
									"patching_rect": [
										10.0,
										157.0,
										500.0,
										21.0
									],
									"numinlets": 1,
									"numoutlets": 0
								}
							},
							{
								"box": {
									"id": "obj-11",
									"maxclass": "comment",
									"text": "The root finder's bounds, as the box's (@iter, @eps):",
									"patching_rect": [
										10.0,
										189.0,
										250.0,
										36.0
									],
									"numinlets": 1,
									"numoutlets": 0
								}
							},
							{
								"box": {
									"id": "obj-12",
									"maxclass": "message",
									"text": "iter 20",
									"patching_rect": [
										270.0,
										189.0,
										59.0,
										22.0
									],
									"numinlets": 2,
									"numoutlets": 1,
									"outlettype": [
										""
									]
								}
							},
							{
								"box": {
									"id": "obj-13",
									"maxclass": "message",
									"text": "eps -9",
									"patching_rect": [
										337.0,
										189.0,
										53.0,
										22.0
									],
									"numinlets": 2,
									"numoutlets": 1,
									"outlettype": [
										""
									]
								}
							},
							{
								"box": {
									"id": "obj-14",
									"maxclass": "comment",
									"text": "Another line of the function (0 is the first):",
									"patching_rect": [
										10.0,
										235.0,
										250.0,
										36.0
									],
									"numinlets": 1,
									"numoutlets": 0
								}
							},
							{
								"box": {
									"id": "obj-15",
									"maxclass": "message",
									"text": "line 0",
									"patching_rect": [
										270.0,
										235.0,
										53.0,
										22.0
									],
									"numinlets": 2,
									"numoutlets": 1,
									"outlettype": [
										""
									]
								}
							},
							{
								"box": {
									"id": "obj-16",
									"maxclass": "newobj",
									"text": "*~ 0.2",
									"patching_rect": [
										540.0,
										404.0,
										60.0,
										22.0
									],
									"numinlets": 2,
									"numoutlets": 1,
									"outlettype": [
										""
									]
								}
							},
							{
								"box": {
									"id": "obj-17",
									"maxclass": "newobj",
									"text": "dac~",
									"patching_rect": [
										540.0,
										444.0,
										60.0,
										22.0
									],
									"numinlets": 2,
									"numoutlets": 0
								}
							},
							{
								"box": {
									"id": "obj-18",
									"maxclass": "comment",
									"text": "turn the audio on in the host, then click",
									"patching_rect": [
										610.0,
										446.0,
										120.0,
										36.0
									],
									"numinlets": 1,
									"numoutlets": 0
								}
							},
							{
								"box": {
									"id": "obj-19",
									"maxclass": "newobj",
									"text": "prepend set",
									"patching_rect": [
										733.0,
										404.0,
										70.0,
										22.0
									],
									"numinlets": 2,
									"numoutlets": 1,
									"outlettype": [
										""
									]
								}
							},
							{
								"box": {
									"id": "obj-20",
									"maxclass": "message",
									"text": "",
									"patching_rect": [
										733.0,
										436.0,
										60.0,
										22.0
									],
									"numinlets": 2,
									"numoutlets": 1,
									"outlettype": [
										""
									]
								}
							},
							{
								"box": {
									"id": "obj-21",
									"maxclass": "comment",
									"text": "the end (outlet 1)",
									"patching_rect": [
										801.0,
										438.0,
										120.0,
										21.0
									],
									"numinlets": 1,
									"numoutlets": 0
								}
							}
						],
						"lines": [
							{
								"patchline": {
									"source": [
										"obj-8",
										0
									],
									"destination": [
										"obj-9",
										0
									]
								}
							},
							{
								"patchline": {
									"source": [
										"obj-9",
										0
									],
									"destination": [
										"obj-7",
										0
									]
								}
							},
							{
								"patchline": {
									"source": [
										"obj-12",
										0
									],
									"destination": [
										"obj-7",
										0
									],
									"midpoints": [
										273.5,
										216.0,
										525.0,
										216.0,
										525.0,
										358.0
									]
								}
							},
							{
								"patchline": {
									"source": [
										"obj-13",
										0
									],
									"destination": [
										"obj-7",
										0
									],
									"midpoints": [
										340.5,
										216.0,
										525.0,
										216.0,
										525.0,
										358.0
									]
								}
							},
							{
								"patchline": {
									"source": [
										"obj-15",
										0
									],
									"destination": [
										"obj-7",
										0
									],
									"midpoints": [
										273.5,
										262.0,
										525.0,
										262.0,
										525.0,
										358.0
									]
								}
							},
							{
								"patchline": {
									"source": [
										"obj-7",
										0
									],
									"destination": [
										"obj-16",
										0
									]
								}
							},
							{
								"patchline": {
									"source": [
										"obj-16",
										0
									],
									"destination": [
										"obj-17",
										0
									]
								}
							},
							{
								"patchline": {
									"source": [
										"obj-16",
										0
									],
									"destination": [
										"obj-17",
										1
									]
								}
							},
							{
								"patchline": {
									"source": [
										"obj-7",
										1
									],
									"destination": [
										"obj-19",
										0
									]
								}
							},
							{
								"patchline": {
									"source": [
										"obj-19",
										0
									],
									"destination": [
										"obj-20",
										0
									]
								}
							}
						],
						"showontab": 1
					}
				}
			},
			{
				"box": {
					"id": "obj-6",
					"maxclass": "newobj",
					"text": "p envelope",
					"patching_rect": [
						10.0,
						180.0,
						160.0,
						22.0
					],
					"numinlets": 0,
					"numoutlets": 0,
					"patcher": {
						"fileversion": 1,
						"appversion": {
							"major": 8,
							"minor": 6,
							"revision": 0,
							"architecture": "x64",
							"modernui": 1
						},
						"classnamespace": "box",
						"rect": [
							0.0,
							26.0,
							1024.0,
							768.0
						],
						"bglocked": 0,
						"openinpresentation": 0,
						"default_fontsize": 12.0,
						"default_fontface": 0,
						"default_fontname": "Arial",
						"gridonopen": 1,
						"gridsize": [
							15.0,
							15.0
						],
						"gridsnaponopen": 1,
						"objectsnaponopen": 1,
						"statusbarvisible": 2,
						"toolbarvisible": 1,
						"boxes": [
							{
								"box": {
									"id": "obj-1",
									"maxclass": "comment",
									"text": "qurvel~",
									"patching_rect": [
										10.0,
										8.0,
										300.0,
										32.0
									],
									"fontsize": 24.0,
									"numinlets": 1,
									"numoutlets": 0,
									"fontface": 1
								}
							},
							{
								"box": {
									"id": "obj-2",
									"maxclass": "comment",
									"text": "Play the lines of a qurvel function at audio rate: a transfer curve, or an envelope with sustain and loop",
									"patching_rect": [
										10.0,
										40.0,
										900.0,
										24.0
									],
									"fontsize": 13.0,
									"numinlets": 1,
									"numoutlets": 0
								}
							},
							{
								"box": {
									"id": "obj-3",
									"maxclass": "comment",
									"text": "Reference: docs/refpages/qurvel~.maxref.xml; in Max, right-click the box and choose Open qurvel~ Reference.",
									"patching_rect": [
										10.0,
										64.0,
										900.0,
										21.0
									],
									"numinlets": 1,
									"numoutlets": 0
								}
							},
							{
								"box": {
									"id": "obj-4",
									"maxclass": "comment",
									"text": "play runs the line from its first point to its last; X is milliseconds, or the whole line takes the given time. The right outlet bangs at the end. Times land on signal vectors.",
									"patching_rect": [
										10.0,
										96.0,
										500.0,
										51.0
									],
									"numinlets": 1,
									"numoutlets": 0
								}
							},
							{
								"box": {
									"id": "obj-5",
									"maxclass": "qurvel",
									"patching_rect": [
										540.0,
										110.0,
										400.0,
										180.0
									],
									"numinlets": 1,
									"numoutlets": 4,
									"outlettype": [
										"",
										"list",
										"list",
										"bang"
									],
									"bgcolor": [
										0.88,
										0.88,
										0.88,
										1.0
									],
									"bordercolor": [
										0.5,
										0.5,
										0.5,
										1.0
									],
									"linecolor": [
										0.33,
										0.33,
										0.33,
										1.0
									],
									"bglinecolor": [
										0.6,
										0.6,
										0.6,
										1.0
									],
									"pointcolor": [
										0.32,
										0.32,
										0.32,
										1.0
									],
									"pointhovercolor": [
										0.84,
										0.74,
										0.43,
										1.0
									],
									"pointfixcolor": [
										0.84,
										0.74,
										0.43,
										1.0
									],
									"dragcolor": [
										0.5,
										0.5,
										0.5,
										1.0
									],
									"assistlinecolor": [
										0.33,
										0.33,
										0.33,
										1.0
									],
									"readlinecolor": [
										0.9,
										0.3,
										0.3,
										0.8
									],
									"textcolor": [
										0.0,
										0.0,
										0.0,
										1.0
									],
									"name": "env",
									"undos": 10,
									"nlines": 1,
									"line": 0,
									"editmode": 0,
									"iter": 10,
									"eps": -6,
									"clickadd": 1,
									"clicksustain": 1,
									"clickmove": 1,
									"autosustain": 0,
									"legend": 1,
									"allowedit": 1,
									"hidepoints": 0,
									"hideotherlines": 0,
									"readline": 1,
									"cleardump": 0,
									"noerror": 0,
									"readmultiline": 0,
									"domain": [
										0.0,
										1000.0
									],
									"range": [
										-1.0,
										1.0
									],
									"setdomain": [
										0.0,
										1000.0
									],
									"setrange": [
										-1.0,
										1.0
									],
									"zoom_x": [
										0.0,
										1.0
									],
									"zoom_y": [
										0.0,
										1.0
									],
									"add": [
										"l",
										0,
										0.0,
										0.0,
										40.0,
										1.0,
										300.0,
										0.4,
										"b0",
										120.0,
										0.45,
										1000.0,
										0.0
									]
								}
							},
							{
								"box": {
									"id": "obj-6",
									"maxclass": "comment",
									"text": "The function, drawn and edited in a qurvel box of the same name:",
									"patching_rect": [
										540.0,
										88.0,
										400.0,
										21.0
									],
									"numinlets": 1,
									"numoutlets": 0
								}
							},
							{
								"box": {
									"id": "obj-7",
									"maxclass": "newobj",
									"text": "qurvel~ @name env",
									"patching_rect": [
										540.0,
										364.0,
										200.0,
										22.0
									],
									"numinlets": 1,
									"numoutlets": 2,
									"outlettype": [
										"",
										""
									]
								}
							},
							{
								"box": {
									"id": "obj-8",
									"maxclass": "comment",
									"text": "Play it in its own time (X as ms), or in a given time:",
									"patching_rect": [
										10.0,
										157.0,
										250.0,
										36.0
									],
									"numinlets": 1,
									"numoutlets": 0
								}
							},
							{
								"box": {
									"id": "obj-9",
									"maxclass": "message",
									"text": "play",
									"patching_rect": [
										270.0,
										157.0,
										41.0,
										22.0
									],
									"numinlets": 2,
									"numoutlets": 1,
									"outlettype": [
										""
									]
								}
							},
							{
								"box": {
									"id": "obj-10",
									"maxclass": "message",
									"text": "play 250",
									"patching_rect": [
										319.0,
										157.0,
										66.0,
										22.0
									],
									"numinlets": 2,
									"numoutlets": 1,
									"outlettype": [
										""
									]
								}
							},
							{
								"box": {
									"id": "obj-11",
									"maxclass": "comment",
									"text": "stop holds where it is:",
									"patching_rect": [
										10.0,
										203.0,
										250.0,
										21.0
									],
									"numinlets": 1,
									"numoutlets": 0
								}
							},
							{
								"box": {
									"id": "obj-12",
									"maxclass": "message",
									"text": "stop",
									"patching_rect": [
										270.0,
										203.0,
										41.0,
										22.0
									],
									"numinlets": 2,
									"numoutlets": 1,
									"outlettype": [
										""
									]
								}
							},
							{
								"box": {
									"id": "obj-13",
									"maxclass": "comment",
									"text": "A play while it sounds glides from the present value; with retrigger on it starts again from the first point:",
									"patching_rect": [
										10.0,
										235.0,
										250.0,
										51.0
									],
									"numinlets": 1,
									"numoutlets": 0
								}
							},
							{
								"box": {
									"id": "obj-14",
									"maxclass": "message",
									"text": "retrigger 1",
									"patching_rect": [
										270.0,
										235.0,
										84.0,
										22.0
									],
									"numinlets": 2,
									"numoutlets": 1,
									"outlettype": [
										""
									]
								}
							},
							{
								"box": {
									"id": "obj-15",
									"maxclass": "message",
									"text": "retrigger 0",
									"patching_rect": [
										362.0,
										235.0,
										84.0,
										22.0
									],
									"numinlets": 2,
									"numoutlets": 1,
									"outlettype": [
										""
									]
								}
							},
							{
								"box": {
									"id": "obj-16",
									"maxclass": "newobj",
									"text": "*~ 0.2",
									"patching_rect": [
										540.0,
										404.0,
										60.0,
										22.0
									],
									"numinlets": 2,
									"numoutlets": 1,
									"outlettype": [
										""
									]
								}
							},
							{
								"box": {
									"id": "obj-17",
									"maxclass": "newobj",
									"text": "dac~",
									"patching_rect": [
										540.0,
										444.0,
										60.0,
										22.0
									],
									"numinlets": 2,
									"numoutlets": 0
								}
							},
							{
								"box": {
									"id": "obj-18",
									"maxclass": "comment",
									"text": "turn the audio on in the host, then click",
									"patching_rect": [
										610.0,
										446.0,
										120.0,
										36.0
									],
									"numinlets": 1,
									"numoutlets": 0
								}
							},
							{
								"box": {
									"id": "obj-19",
									"maxclass": "newobj",
									"text": "prepend set",
									"patching_rect": [
										733.0,
										404.0,
										70.0,
										22.0
									],
									"numinlets": 2,
									"numoutlets": 1,
									"outlettype": [
										""
									]
								}
							},
							{
								"box": {
									"id": "obj-20",
									"maxclass": "message",
									"text": "",
									"patching_rect": [
										733.0,
										436.0,
										60.0,
										22.0
									],
									"numinlets": 2,
									"numoutlets": 1,
									"outlettype": [
										""
									]
								}
							},
							{
								"box": {
									"id": "obj-21",
									"maxclass": "comment",
									"text": "the end (outlet 1)",
									"patching_rect": [
										801.0,
										438.0,
										120.0,
										21.0
									],
									"numinlets": 1,
									"numoutlets": 0
								}
							}
						],
						"lines": [
							{
								"patchline": {
									"source": [
										"obj-9",
										0
									],
									"destination": [
										"obj-7",
										0
									],
									"midpoints": [
										273.5,
										184.0,
										525.0,
										184.0,
										525.0,
										358.0
									]
								}
							},
							{
								"patchline": {
									"source": [
										"obj-10",
										0
									],
									"destination": [
										"obj-7",
										0
									],
									"midpoints": [
										322.5,
										184.0,
										525.0,
										184.0,
										525.0,
										358.0
									]
								}
							},
							{
								"patchline": {
									"source": [
										"obj-12",
										0
									],
									"destination": [
										"obj-7",
										0
									],
									"midpoints": [
										273.5,
										230.0,
										525.0,
										230.0,
										525.0,
										358.0
									]
								}
							},
							{
								"patchline": {
									"source": [
										"obj-14",
										0
									],
									"destination": [
										"obj-7",
										0
									],
									"midpoints": [
										273.5,
										262.0,
										525.0,
										262.0,
										525.0,
										358.0
									]
								}
							},
							{
								"patchline": {
									"source": [
										"obj-15",
										0
									],
									"destination": [
										"obj-7",
										0
									],
									"midpoints": [
										365.5,
										262.0,
										525.0,
										262.0,
										525.0,
										358.0
									]
								}
							},
							{
								"patchline": {
									"source": [
										"obj-7",
										0
									],
									"destination": [
										"obj-16",
										0
									]
								}
							},
							{
								"patchline": {
									"source": [
										"obj-16",
										0
									],
									"destination": [
										"obj-17",
										0
									]
								}
							},
							{
								"patchline": {
									"source": [
										"obj-16",
										0
									],
									"destination": [
										"obj-17",
										1
									]
								}
							},
							{
								"patchline": {
									"source": [
										"obj-7",
										1
									],
									"destination": [
										"obj-19",
										0
									]
								}
							},
							{
								"patchline": {
									"source": [
										"obj-19",
										0
									],
									"destination": [
										"obj-20",
										0
									]
								}
							}
						],
						"showontab": 1
					}
				}
			},
			{
				"box": {
					"id": "obj-7",
					"maxclass": "newobj",
					"text": "p sustain and loop",
					"patching_rect": [
						10.0,
						210.0,
						160.0,
						22.0
					],
					"numinlets": 0,
					"numoutlets": 0,
					"patcher": {
						"fileversion": 1,
						"appversion": {
							"major": 8,
							"minor": 6,
							"revision": 0,
							"architecture": "x64",
							"modernui": 1
						},
						"classnamespace": "box",
						"rect": [
							0.0,
							26.0,
							1024.0,
							768.0
						],
						"bglocked": 0,
						"openinpresentation": 0,
						"default_fontsize": 12.0,
						"default_fontface": 0,
						"default_fontname": "Arial",
						"gridonopen": 1,
						"gridsize": [
							15.0,
							15.0
						],
						"gridsnaponopen": 1,
						"objectsnaponopen": 1,
						"statusbarvisible": 2,
						"toolbarvisible": 1,
						"boxes": [
							{
								"box": {
									"id": "obj-1",
									"maxclass": "comment",
									"text": "qurvel~",
									"patching_rect": [
										10.0,
										8.0,
										300.0,
										32.0
									],
									"fontsize": 24.0,
									"numinlets": 1,
									"numoutlets": 0,
									"fontface": 1
								}
							},
							{
								"box": {
									"id": "obj-2",
									"maxclass": "comment",
									"text": "Play the lines of a qurvel function at audio rate: a transfer curve, or an envelope with sustain and loop",
									"patching_rect": [
										10.0,
										40.0,
										900.0,
										24.0
									],
									"fontsize": 13.0,
									"numinlets": 1,
									"numoutlets": 0
								}
							},
							{
								"box": {
									"id": "obj-3",
									"maxclass": "comment",
									"text": "Reference: docs/refpages/qurvel~.maxref.xml; in Max, right-click the box and choose Open qurvel~ Reference.",
									"patching_rect": [
										10.0,
										64.0,
										900.0,
										21.0
									],
									"numinlets": 1,
									"numoutlets": 0
								}
							},
							{
								"box": {
									"id": "obj-4",
									"maxclass": "comment",
									"text": "While a note is held (from play to release), a loop runs between two points, or a sustain point holds. release goes on from where the envelope is to the end.",
									"patching_rect": [
										10.0,
										96.0,
										500.0,
										36.0
									],
									"numinlets": 1,
									"numoutlets": 0
								}
							},
							{
								"box": {
									"id": "obj-5",
									"maxclass": "qurvel",
									"patching_rect": [
										540.0,
										110.0,
										400.0,
										180.0
									],
									"numinlets": 1,
									"numoutlets": 4,
									"outlettype": [
										"",
										"list",
										"list",
										"bang"
									],
									"bgcolor": [
										0.88,
										0.88,
										0.88,
										1.0
									],
									"bordercolor": [
										0.5,
										0.5,
										0.5,
										1.0
									],
									"linecolor": [
										0.33,
										0.33,
										0.33,
										1.0
									],
									"bglinecolor": [
										0.6,
										0.6,
										0.6,
										1.0
									],
									"pointcolor": [
										0.32,
										0.32,
										0.32,
										1.0
									],
									"pointhovercolor": [
										0.84,
										0.74,
										0.43,
										1.0
									],
									"pointfixcolor": [
										0.84,
										0.74,
										0.43,
										1.0
									],
									"dragcolor": [
										0.5,
										0.5,
										0.5,
										1.0
									],
									"assistlinecolor": [
										0.33,
										0.33,
										0.33,
										1.0
									],
									"readlinecolor": [
										0.9,
										0.3,
										0.3,
										0.8
									],
									"textcolor": [
										0.0,
										0.0,
										0.0,
										1.0
									],
									"name": "adsr",
									"undos": 10,
									"nlines": 1,
									"line": 0,
									"editmode": 0,
									"iter": 10,
									"eps": -6,
									"clickadd": 1,
									"clicksustain": 1,
									"clickmove": 1,
									"autosustain": 0,
									"legend": 1,
									"allowedit": 1,
									"hidepoints": 0,
									"hideotherlines": 0,
									"readline": 1,
									"cleardump": 0,
									"noerror": 0,
									"readmultiline": 0,
									"domain": [
										0.0,
										1000.0
									],
									"range": [
										-1.0,
										1.0
									],
									"setdomain": [
										0.0,
										1000.0
									],
									"setrange": [
										-1.0,
										1.0
									],
									"zoom_x": [
										0.0,
										1.0
									],
									"zoom_y": [
										0.0,
										1.0
									],
									"add": [
										"l",
										0,
										0.0,
										0.0,
										50.0,
										1.0,
										150.0,
										0.6,
										300.0,
										0.5,
										600.0,
										0.0
									]
								}
							},
							{
								"box": {
									"id": "obj-6",
									"maxclass": "comment",
									"text": "The function, drawn and edited in a qurvel box of the same name:",
									"patching_rect": [
										540.0,
										88.0,
										400.0,
										21.0
									],
									"numinlets": 1,
									"numoutlets": 0
								}
							},
							{
								"box": {
									"id": "obj-7",
									"maxclass": "newobj",
									"text": "qurvel~ @name adsr @sustain 2",
									"patching_rect": [
										540.0,
										364.0,
										200.0,
										22.0
									],
									"numinlets": 1,
									"numoutlets": 2,
									"outlettype": [
										"",
										""
									]
								}
							},
							{
								"box": {
									"id": "obj-8",
									"maxclass": "comment",
									"text": "Hold at a point, then let go:",
									"patching_rect": [
										10.0,
										142.0,
										250.0,
										21.0
									],
									"numinlets": 1,
									"numoutlets": 0
								}
							},
							{
								"box": {
									"id": "obj-9",
									"maxclass": "message",
									"text": "play",
									"patching_rect": [
										270.0,
										142.0,
										41.0,
										22.0
									],
									"numinlets": 2,
									"numoutlets": 1,
									"outlettype": [
										""
									]
								}
							},
							{
								"box": {
									"id": "obj-10",
									"maxclass": "message",
									"text": "release",
									"patching_rect": [
										319.0,
										142.0,
										59.0,
										22.0
									],
									"numinlets": 2,
									"numoutlets": 1,
									"outlettype": [
										""
									]
								}
							},
							{
								"box": {
									"id": "obj-11",
									"maxclass": "comment",
									"text": "The point held (-1: none):",
									"patching_rect": [
										10.0,
										174.0,
										250.0,
										21.0
									],
									"numinlets": 1,
									"numoutlets": 0
								}
							},
							{
								"box": {
									"id": "obj-12",
									"maxclass": "message",
									"text": "sustain 2",
									"patching_rect": [
										270.0,
										174.0,
										72.0,
										22.0
									],
									"numinlets": 2,
									"numoutlets": 1,
									"outlettype": [
										""
									]
								}
							},
							{
								"box": {
									"id": "obj-13",
									"maxclass": "message",
									"text": "sustain -1",
									"patching_rect": [
										350.0,
										174.0,
										78.0,
										22.0
									],
									"numinlets": 2,
									"numoutlets": 1,
									"outlettype": [
										""
									]
								}
							},
							{
								"box": {
									"id": "obj-14",
									"maxclass": "comment",
									"text": "Loop between points 1 and 3 while held (-1 -1: none):",
									"patching_rect": [
										10.0,
										206.0,
										250.0,
										36.0
									],
									"numinlets": 1,
									"numoutlets": 0
								}
							},
							{
								"box": {
									"id": "obj-15",
									"maxclass": "message",
									"text": "loop 1 3",
									"patching_rect": [
										270.0,
										206.0,
										66.0,
										22.0
									],
									"numinlets": 2,
									"numoutlets": 1,
									"outlettype": [
										""
									]
								}
							},
							{
								"box": {
									"id": "obj-16",
									"maxclass": "message",
									"text": "loop -1 -1",
									"patching_rect": [
										344.0,
										206.0,
										78.0,
										22.0
									],
									"numinlets": 2,
									"numoutlets": 1,
									"outlettype": [
										""
									]
								}
							},
							{
								"box": {
									"id": "obj-17",
									"maxclass": "comment",
									"text": "Play the line (in 600 ms) and let go:",
									"patching_rect": [
										10.0,
										252.0,
										250.0,
										21.0
									],
									"numinlets": 1,
									"numoutlets": 0
								}
							},
							{
								"box": {
									"id": "obj-18",
									"maxclass": "message",
									"text": "play 600",
									"patching_rect": [
										270.0,
										252.0,
										66.0,
										22.0
									],
									"numinlets": 2,
									"numoutlets": 1,
									"outlettype": [
										""
									]
								}
							},
							{
								"box": {
									"id": "obj-19",
									"maxclass": "message",
									"text": "release",
									"patching_rect": [
										344.0,
										252.0,
										59.0,
										22.0
									],
									"numinlets": 2,
									"numoutlets": 1,
									"outlettype": [
										""
									]
								}
							},
							{
								"box": {
									"id": "obj-20",
									"maxclass": "newobj",
									"text": "*~ 0.2",
									"patching_rect": [
										540.0,
										404.0,
										60.0,
										22.0
									],
									"numinlets": 2,
									"numoutlets": 1,
									"outlettype": [
										""
									]
								}
							},
							{
								"box": {
									"id": "obj-21",
									"maxclass": "newobj",
									"text": "dac~",
									"patching_rect": [
										540.0,
										444.0,
										60.0,
										22.0
									],
									"numinlets": 2,
									"numoutlets": 0
								}
							},
							{
								"box": {
									"id": "obj-22",
									"maxclass": "comment",
									"text": "turn the audio on in the host, then click",
									"patching_rect": [
										610.0,
										446.0,
										120.0,
										36.0
									],
									"numinlets": 1,
									"numoutlets": 0
								}
							},
							{
								"box": {
									"id": "obj-23",
									"maxclass": "newobj",
									"text": "prepend set",
									"patching_rect": [
										733.0,
										404.0,
										70.0,
										22.0
									],
									"numinlets": 2,
									"numoutlets": 1,
									"outlettype": [
										""
									]
								}
							},
							{
								"box": {
									"id": "obj-24",
									"maxclass": "message",
									"text": "",
									"patching_rect": [
										733.0,
										436.0,
										60.0,
										22.0
									],
									"numinlets": 2,
									"numoutlets": 1,
									"outlettype": [
										""
									]
								}
							},
							{
								"box": {
									"id": "obj-25",
									"maxclass": "comment",
									"text": "the end (outlet 1)",
									"patching_rect": [
										801.0,
										438.0,
										120.0,
										21.0
									],
									"numinlets": 1,
									"numoutlets": 0
								}
							}
						],
						"lines": [
							{
								"patchline": {
									"source": [
										"obj-9",
										0
									],
									"destination": [
										"obj-7",
										0
									],
									"midpoints": [
										273.5,
										169.0,
										525.0,
										169.0,
										525.0,
										358.0
									]
								}
							},
							{
								"patchline": {
									"source": [
										"obj-10",
										0
									],
									"destination": [
										"obj-7",
										0
									],
									"midpoints": [
										322.5,
										169.0,
										525.0,
										169.0,
										525.0,
										358.0
									]
								}
							},
							{
								"patchline": {
									"source": [
										"obj-12",
										0
									],
									"destination": [
										"obj-7",
										0
									],
									"midpoints": [
										273.5,
										201.0,
										525.0,
										201.0,
										525.0,
										358.0
									]
								}
							},
							{
								"patchline": {
									"source": [
										"obj-13",
										0
									],
									"destination": [
										"obj-7",
										0
									],
									"midpoints": [
										353.5,
										201.0,
										525.0,
										201.0,
										525.0,
										358.0
									]
								}
							},
							{
								"patchline": {
									"source": [
										"obj-15",
										0
									],
									"destination": [
										"obj-7",
										0
									],
									"midpoints": [
										273.5,
										233.0,
										525.0,
										233.0,
										525.0,
										358.0
									]
								}
							},
							{
								"patchline": {
									"source": [
										"obj-16",
										0
									],
									"destination": [
										"obj-7",
										0
									],
									"midpoints": [
										347.5,
										233.0,
										525.0,
										233.0,
										525.0,
										358.0
									]
								}
							},
							{
								"patchline": {
									"source": [
										"obj-18",
										0
									],
									"destination": [
										"obj-7",
										0
									],
									"midpoints": [
										273.5,
										279.0,
										525.0,
										279.0,
										525.0,
										358.0
									]
								}
							},
							{
								"patchline": {
									"source": [
										"obj-19",
										0
									],
									"destination": [
										"obj-7",
										0
									],
									"midpoints": [
										347.5,
										279.0,
										525.0,
										279.0,
										525.0,
										358.0
									]
								}
							},
							{
								"patchline": {
									"source": [
										"obj-7",
										0
									],
									"destination": [
										"obj-20",
										0
									]
								}
							},
							{
								"patchline": {
									"source": [
										"obj-20",
										0
									],
									"destination": [
										"obj-21",
										0
									]
								}
							},
							{
								"patchline": {
									"source": [
										"obj-20",
										0
									],
									"destination": [
										"obj-21",
										1
									]
								}
							},
							{
								"patchline": {
									"source": [
										"obj-7",
										1
									],
									"destination": [
										"obj-23",
										0
									]
								}
							},
							{
								"patchline": {
									"source": [
										"obj-23",
										0
									],
									"destination": [
										"obj-24",
										0
									]
								}
							}
						],
						"showontab": 1
					}
				}
			},
			{
				"box": {
					"id": "obj-8",
					"maxclass": "comment",
					"text": "See also: qurvel, line~, phasor~",
					"patching_rect": [
						10.0,
						252.0,
						400.0,
						21.0
					],
					"numinlets": 1,
					"numoutlets": 0
				}
			}
		],
		"lines": []
	}
}
