{
	"patcher": {
		"fileversion": 1,
		"appversion": {
			"major": 8,
			"minor": 0,
			"revision": 0,
			"architecture": "x64",
			"modernui": 1
		},
		"classnamespace": "box",
		"rect": [
			100.0,
			100.0,
			840.0,
			820.0
		],
		"default_fontsize": 11.0,
		"boxes": [
			{
				"box": {
					"id": "obj-1",
					"maxclass": "comment",
					"text": "qurvel: draws, edits and reads breakpoint functions of lines and curves",
					"patching_rect": [
						10.0,
						8.0,
						560.0,
						24.0
					],
					"numinlets": 1,
					"numoutlets": 0,
					"fontsize": 14.0
				}
			},
			{
				"box": {
					"id": "obj-2",
					"maxclass": "comment",
					"text": "Points: add takes X Y pairs. After a point, b0 X Y and b1 X Y are its incoming and outgoing control points, which bend the segments beside it.",
					"patching_rect": [
						10.0,
						44.0,
						300.0,
						51.0
					],
					"numinlets": 1,
					"numoutlets": 0
				}
			},
			{
				"box": {
					"id": "obj-3",
					"maxclass": "message",
					"text": "clear, add 0 0 500 1 1000 0",
					"patching_rect": [
						10.0,
						97.0,
						183.0,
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
					"id": "obj-4",
					"maxclass": "message",
					"text": "clear, add 0 0 b1 300 1 1000 0",
					"patching_rect": [
						10.0,
						129.0,
						202.0,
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
					"id": "obj-5",
					"maxclass": "message",
					"text": "add 750 0.25",
					"patching_rect": [
						220.0,
						129.0,
						90.0,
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
					"id": "obj-6",
					"maxclass": "comment",
					"text": "Read: a number X sends the Y of the working line at X out of the left outlet; the number box below shows it.",
					"patching_rect": [
						10.0,
						165.0,
						300.0,
						51.0
					],
					"numinlets": 1,
					"numoutlets": 0
				}
			},
			{
				"box": {
					"id": "obj-7",
					"maxclass": "message",
					"text": "250",
					"patching_rect": [
						10.0,
						218.0,
						35.0,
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
					"id": "obj-8",
					"maxclass": "message",
					"text": "750",
					"patching_rect": [
						53.0,
						218.0,
						35.0,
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
					"maxclass": "comment",
					"text": "Lines: this box has two. line 1 edits and reads the second; with readmultiline 1 a number reads every line that has points, one LINE Y list each.",
					"patching_rect": [
						10.0,
						254.0,
						300.0,
						51.0
					],
					"numinlets": 1,
					"numoutlets": 0
				}
			},
			{
				"box": {
					"id": "obj-10",
					"maxclass": "message",
					"text": "line 1",
					"patching_rect": [
						10.0,
						307.0,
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
					"id": "obj-11",
					"maxclass": "message",
					"text": "line 0",
					"patching_rect": [
						71.0,
						307.0,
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
					"id": "obj-12",
					"maxclass": "message",
					"text": "readmultiline 1, 500",
					"patching_rect": [
						132.0,
						307.0,
						140.0,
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
					"text": "readmultiline 0",
					"patching_rect": [
						10.0,
						339.0,
						109.0,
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
					"text": "editmode: 0 adds and moves single points with the mouse; 1 and 2 also add and move a mirrored partner (vertical or diagonal symmetry).",
					"patching_rect": [
						10.0,
						375.0,
						300.0,
						51.0
					],
					"numinlets": 1,
					"numoutlets": 0
				}
			},
			{
				"box": {
					"id": "obj-15",
					"maxclass": "message",
					"text": "editmode 0",
					"patching_rect": [
						10.0,
						428.0,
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
					"id": "obj-16",
					"maxclass": "message",
					"text": "editmode 1",
					"patching_rect": [
						96.0,
						428.0,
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
					"maxclass": "message",
					"text": "editmode 2",
					"patching_rect": [
						182.0,
						428.0,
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
					"id": "obj-18",
					"maxclass": "comment",
					"text": "undo takes back the last edit, by message or mouse; redo does it again.",
					"patching_rect": [
						10.0,
						464.0,
						300.0,
						36.0
					],
					"numinlets": 1,
					"numoutlets": 0
				}
			},
			{
				"box": {
					"id": "obj-19",
					"maxclass": "message",
					"text": "undo",
					"patching_rect": [
						10.0,
						502.0,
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
					"id": "obj-20",
					"maxclass": "message",
					"text": "redo",
					"patching_rect": [
						59.0,
						502.0,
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
					"id": "obj-21",
					"maxclass": "comment",
					"text": "dump sends each point of the working line out of the third outlet, listdump all in one list; linedump sends evenly spaced samples X Y out of the second.",
					"patching_rect": [
						10.0,
						538.0,
						300.0,
						66.0
					],
					"numinlets": 1,
					"numoutlets": 0
				}
			},
			{
				"box": {
					"id": "obj-22",
					"maxclass": "message",
					"text": "dump",
					"patching_rect": [
						10.0,
						606.0,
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
					"id": "obj-23",
					"maxclass": "message",
					"text": "listdump",
					"patching_rect": [
						59.0,
						606.0,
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
					"id": "obj-24",
					"maxclass": "message",
					"text": "linedump 5",
					"patching_rect": [
						133.0,
						606.0,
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
					"id": "obj-25",
					"maxclass": "comment",
					"text": "fix 0 1 keeps point 0 from the mouse, fix 0 0 frees it; getfix reports which points are fixed; clear empties the working line.",
					"patching_rect": [
						10.0,
						642.0,
						300.0,
						51.0
					],
					"numinlets": 1,
					"numoutlets": 0
				}
			},
			{
				"box": {
					"id": "obj-26",
					"maxclass": "message",
					"text": "fix 0 1",
					"patching_rect": [
						10.0,
						695.0,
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
					"id": "obj-27",
					"maxclass": "message",
					"text": "fix 0 0",
					"patching_rect": [
						77.0,
						695.0,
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
					"id": "obj-28",
					"maxclass": "message",
					"text": "getfix",
					"patching_rect": [
						144.0,
						695.0,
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
					"id": "obj-29",
					"maxclass": "message",
					"text": "clear",
					"patching_rect": [
						205.0,
						695.0,
						47.0,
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
					"id": "obj-30",
					"maxclass": "comment",
					"text": "refer shared: this box shows and edits the function of every box named shared, as the one below; derefer gives it an empty one of its own.",
					"patching_rect": [
						10.0,
						731.0,
						300.0,
						51.0
					],
					"numinlets": 1,
					"numoutlets": 0
				}
			},
			{
				"box": {
					"id": "obj-31",
					"maxclass": "message",
					"text": "refer shared",
					"patching_rect": [
						10.0,
						784.0,
						90.0,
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
					"id": "obj-32",
					"maxclass": "message",
					"text": "derefer",
					"patching_rect": [
						108.0,
						784.0,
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
					"id": "obj-33",
					"maxclass": "qurvel",
					"patching_rect": [
						340.0,
						44.0,
						480.0,
						212.0
					],
					"numinlets": 1,
					"numoutlets": 4,
					"outlettype": [
						"",
						"",
						"",
						"bang"
					],
					"nlines": 2,
					"add": [
						"l",
						0,
						0.0,
						0.0,
						500.0,
						1.0,
						1000.0,
						0.0,
						"l",
						1,
						0.0,
						-0.5,
						1000.0,
						0.5
					]
				}
			},
			{
				"box": {
					"id": "obj-34",
					"maxclass": "flonum",
					"patching_rect": [
						340.0,
						284.0,
						70.0,
						22.0
					],
					"numinlets": 1,
					"numoutlets": 2,
					"outlettype": [
						"",
						"bang"
					],
					"parameter_enable": 0
				}
			},
			{
				"box": {
					"id": "obj-35",
					"maxclass": "newobj",
					"text": "print samples",
					"patching_rect": [
						498.0,
						284.0,
						100.0,
						22.0
					],
					"numinlets": 1,
					"numoutlets": 0
				}
			},
			{
				"box": {
					"id": "obj-36",
					"maxclass": "newobj",
					"text": "print points",
					"patching_rect": [
						656.0,
						284.0,
						100.0,
						22.0
					],
					"numinlets": 1,
					"numoutlets": 0
				}
			},
			{
				"box": {
					"id": "obj-37",
					"maxclass": "newobj",
					"text": "print changed",
					"patching_rect": [
						720.0,
						316.0,
						100.0,
						22.0
					],
					"numinlets": 1,
					"numoutlets": 0
				}
			},
			{
				"box": {
					"id": "obj-38",
					"maxclass": "comment",
					"text": "Outlets, left to right: the Y read; the samples of linedump; the points of dump and the fix reports; a bang after every edit with the mouse. With the mouse: click to add a point, drag a point to move it, control-drag a point to pull out a control point.",
					"patching_rect": [
						340.0,
						352.0,
						480.0,
						66.0
					],
					"numinlets": 1,
					"numoutlets": 0
				}
			},
			{
				"box": {
					"id": "obj-39",
					"maxclass": "comment",
					"text": "A box named shared (@name shared):",
					"patching_rect": [
						340.0,
						434.0,
						240.0,
						21.0
					],
					"numinlets": 1,
					"numoutlets": 0
				}
			},
			{
				"box": {
					"id": "obj-40",
					"maxclass": "qurvel",
					"patching_rect": [
						340.0,
						456.0,
						260.0,
						112.0
					],
					"numinlets": 1,
					"numoutlets": 4,
					"outlettype": [
						"",
						"",
						"",
						"bang"
					],
					"name": "shared",
					"add": [
						"l",
						0,
						0.0,
						1.0,
						400.0,
						-0.5,
						1000.0,
						1.0
					]
				}
			}
		],
		"lines": [
			{
				"patchline": {
					"source": [
						"obj-3",
						0
					],
					"destination": [
						"obj-33",
						0
					],
					"midpoints": [
						13.5,
						124.0,
						325.0,
						124.0,
						325.0,
						36.0,
						343.5,
						36.0
					]
				}
			},
			{
				"patchline": {
					"source": [
						"obj-4",
						0
					],
					"destination": [
						"obj-33",
						0
					],
					"midpoints": [
						13.5,
						156.0,
						325.0,
						156.0,
						325.0,
						36.0,
						343.5,
						36.0
					]
				}
			},
			{
				"patchline": {
					"source": [
						"obj-5",
						0
					],
					"destination": [
						"obj-33",
						0
					],
					"midpoints": [
						223.5,
						156.0,
						325.0,
						156.0,
						325.0,
						36.0,
						343.5,
						36.0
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
						"obj-33",
						0
					],
					"midpoints": [
						13.5,
						245.0,
						325.0,
						245.0,
						325.0,
						36.0,
						343.5,
						36.0
					]
				}
			},
			{
				"patchline": {
					"source": [
						"obj-8",
						0
					],
					"destination": [
						"obj-33",
						0
					],
					"midpoints": [
						56.5,
						245.0,
						325.0,
						245.0,
						325.0,
						36.0,
						343.5,
						36.0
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
						"obj-33",
						0
					],
					"midpoints": [
						13.5,
						334.0,
						325.0,
						334.0,
						325.0,
						36.0,
						343.5,
						36.0
					]
				}
			},
			{
				"patchline": {
					"source": [
						"obj-11",
						0
					],
					"destination": [
						"obj-33",
						0
					],
					"midpoints": [
						74.5,
						334.0,
						325.0,
						334.0,
						325.0,
						36.0,
						343.5,
						36.0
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
						"obj-33",
						0
					],
					"midpoints": [
						135.5,
						334.0,
						325.0,
						334.0,
						325.0,
						36.0,
						343.5,
						36.0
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
						"obj-33",
						0
					],
					"midpoints": [
						13.5,
						366.0,
						325.0,
						366.0,
						325.0,
						36.0,
						343.5,
						36.0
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
						"obj-33",
						0
					],
					"midpoints": [
						13.5,
						455.0,
						325.0,
						455.0,
						325.0,
						36.0,
						343.5,
						36.0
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
						"obj-33",
						0
					],
					"midpoints": [
						99.5,
						455.0,
						325.0,
						455.0,
						325.0,
						36.0,
						343.5,
						36.0
					]
				}
			},
			{
				"patchline": {
					"source": [
						"obj-17",
						0
					],
					"destination": [
						"obj-33",
						0
					],
					"midpoints": [
						185.5,
						455.0,
						325.0,
						455.0,
						325.0,
						36.0,
						343.5,
						36.0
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
						"obj-33",
						0
					],
					"midpoints": [
						13.5,
						529.0,
						325.0,
						529.0,
						325.0,
						36.0,
						343.5,
						36.0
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
						"obj-33",
						0
					],
					"midpoints": [
						62.5,
						529.0,
						325.0,
						529.0,
						325.0,
						36.0,
						343.5,
						36.0
					]
				}
			},
			{
				"patchline": {
					"source": [
						"obj-22",
						0
					],
					"destination": [
						"obj-33",
						0
					],
					"midpoints": [
						13.5,
						633.0,
						325.0,
						633.0,
						325.0,
						36.0,
						343.5,
						36.0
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
						"obj-33",
						0
					],
					"midpoints": [
						62.5,
						633.0,
						325.0,
						633.0,
						325.0,
						36.0,
						343.5,
						36.0
					]
				}
			},
			{
				"patchline": {
					"source": [
						"obj-24",
						0
					],
					"destination": [
						"obj-33",
						0
					],
					"midpoints": [
						136.5,
						633.0,
						325.0,
						633.0,
						325.0,
						36.0,
						343.5,
						36.0
					]
				}
			},
			{
				"patchline": {
					"source": [
						"obj-26",
						0
					],
					"destination": [
						"obj-33",
						0
					],
					"midpoints": [
						13.5,
						722.0,
						325.0,
						722.0,
						325.0,
						36.0,
						343.5,
						36.0
					]
				}
			},
			{
				"patchline": {
					"source": [
						"obj-27",
						0
					],
					"destination": [
						"obj-33",
						0
					],
					"midpoints": [
						80.5,
						722.0,
						325.0,
						722.0,
						325.0,
						36.0,
						343.5,
						36.0
					]
				}
			},
			{
				"patchline": {
					"source": [
						"obj-28",
						0
					],
					"destination": [
						"obj-33",
						0
					],
					"midpoints": [
						147.5,
						722.0,
						325.0,
						722.0,
						325.0,
						36.0,
						343.5,
						36.0
					]
				}
			},
			{
				"patchline": {
					"source": [
						"obj-29",
						0
					],
					"destination": [
						"obj-33",
						0
					],
					"midpoints": [
						208.5,
						722.0,
						325.0,
						722.0,
						325.0,
						36.0,
						343.5,
						36.0
					]
				}
			},
			{
				"patchline": {
					"source": [
						"obj-31",
						0
					],
					"destination": [
						"obj-33",
						0
					],
					"midpoints": [
						13.5,
						811.0,
						325.0,
						811.0,
						325.0,
						36.0,
						343.5,
						36.0
					]
				}
			},
			{
				"patchline": {
					"source": [
						"obj-32",
						0
					],
					"destination": [
						"obj-33",
						0
					],
					"midpoints": [
						111.5,
						811.0,
						325.0,
						811.0,
						325.0,
						36.0,
						343.5,
						36.0
					]
				}
			},
			{
				"patchline": {
					"source": [
						"obj-33",
						0
					],
					"destination": [
						"obj-34",
						0
					]
				}
			},
			{
				"patchline": {
					"source": [
						"obj-33",
						1
					],
					"destination": [
						"obj-35",
						0
					]
				}
			},
			{
				"patchline": {
					"source": [
						"obj-33",
						2
					],
					"destination": [
						"obj-36",
						0
					]
				}
			},
			{
				"patchline": {
					"source": [
						"obj-33",
						3
					],
					"destination": [
						"obj-37",
						0
					]
				}
			}
		]
	}
}
