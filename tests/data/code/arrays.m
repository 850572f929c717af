@implementation mutobjs_Item

- (id)initWithDictionary:(NSDictionary*)dict
{
    if (self = [super init])
    {
        self.c = [dict objectForKey:@"c"];
    }
    return self;
}

@end

@implementation more_Item

- (id)initWithDictionary:(NSDictionary*)dict
{
    if (self = [super init])
    {
        self.b = [dict objectForKey:@"b"];
    }
    return self;
}

@end

@implementation objs_Item

- (id)initWithDictionary:(NSDictionary*)dict
{
    if (self = [super init])
    {
        self.a = [[dict objectForKey:@"a"] intValue];
    }
    return self;
}

@end

@implementation TRoot

- (id)initWithDictionary:(NSDictionary*)dict
{
    if (self = [super init])
    {
        self.nums = [dict objectForKey:@"nums"];
        self.nested = [dict objectForKey:@"nested"];
        self.none = [dict objectForKey:@"none"];
        self.nullFirst = [dict objectForKey:@"nullFirst"];

        NSArray* rawArray_objs = [dict objectForKey:@"objs"];
        NSMutableArray* array_objs = [NSMutableArray arrayWithCapacity:[rawArray_objs count]];
        for (NSDictionary* sub_objs in rawArray_objs)
        {
            objs_Item* item = [[objs_Item alloc] initWithDictionary:sub_objs];
            [array_objs addObject:item];
        }
        self.objs = array_objs;


        NSArray* rawArray_more = [dict objectForKey:@"more"];
        NSMutableArray* array_more = [NSMutableArray arrayWithCapacity:[rawArray_more count]];
        for (NSDictionary* sub_more in rawArray_more)
        {
            more_Item* item = [[more_Item alloc] initWithDictionary:sub_more];
            [array_more addObject:item];
        }
        self.more = array_more;

        self.mut = [NSMutableArray arrayWithArray:[dict objectForKey:@"mut"]];

        NSArray* rawArray_mutobjs = [dict objectForKey:@"mutobjs"];
        NSMutableArray* array_mutobjs = [NSMutableArray arrayWithCapacity:[rawArray_mutobjs count]];
        for (NSDictionary* sub_mutobjs in rawArray_mutobjs)
        {
            mutobjs_Item* item = [[mutobjs_Item alloc] initWithDictionary:sub_mutobjs];
            [array_mutobjs addObject:item];
        }
        self.mutobjs = array_mutobjs;

    }
    return self;
}

@end

